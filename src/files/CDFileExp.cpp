#include "files/CDFileExp.h"

#include "platform/FindFile.h"

void CDFileExp::Serialize(CDStream& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    CDFile::Serialize(ar);
    ar >> attributes >> lastWrite >> sizeHigh >> sizeLow;
}

void CDFileExp::Store(CDStream& ar) const {
    ar << path << attributes << lastWrite << sizeHigh << sizeLow;
}

CDString CDFileExp::GetAttributeText() const {
    char text[5] = {
        (attributes & FileAttr::ReadOnly) ? 'R' : ' ',
        (attributes & FileAttr::Hidden) ? 'H' : ' ',
        (attributes & FileAttr::System) ? 'S' : ' ',
        (attributes & FileAttr::Archive) ? 'A' : ' ',
        '\0',
    };
    return CDString(text);
}

CDString CDFileExp::GetTimeText() const {
    return CDString(FormatLocalTime(lastWrite, "%y/%m/%d  %H:%M:%S").c_str());
}

CDString CDFileExp::GetSizeText() const {
    CDString text;
    if (sizeHigh != 0)
        text = '*';
    text.AppendNumber(static_cast<unsigned long>(sizeLow), 10);
    return text;
}

void CDFileExp::SetLastWrite(FileTime time) {
    // Seconds since 1970 are the same instant in every time zone: a round trip through local
    // time would give them back unchanged (or an hour off in the repeated hour when clocks go
    // back), so they are kept as they are.
    lastWrite = FileTimeToTime32(time);
}

void CDFileExp::SetSize(uint64_t size) {
    sizeHigh = static_cast<uint32_t>(size >> 32);
    sizeLow = static_cast<uint32_t>(size);
}

FileKind CDFileExp::GetKind() const {
    if (path.IsEmpty())
        return kindNone;
    CDString name = GetFileName();
    if (name.IsEmpty())
        return kindFolder;
    if (attributes & FileAttr::System)
        return kindSystem;
    if (IsProgramName(name))
        return kindProgram;
    return kindDocument;
}
