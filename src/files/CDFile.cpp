/*
 * Keeps one CP932 path and splits it at the last separator into folder and name. The setters take
 * one half from the getters and join it to the new other half. MakeUniqueName builds on them: it
 * cuts and cleans free text, then tries numbered names until Exists finds none in the way.
 */
#include "files/CDFile.h"

#include "platform/Cp932.h"
#include "platform/PathRules.h"
#include "platform/TempFiles.h"

#include <cstring>
#include <string>

namespace {

// The longest base that MakeUniqueName keeps, in bytes.
constexpr int kMaxUniqueBase = 252;

// The first `maxBytes` bytes of `text`, one byte less when the cut would fall inside a
// double-byte character.
CDString CutWhole(const CDString& text, int maxBytes) {
    if (text.GetLength() <= maxBytes)
        return text;
    // With a limit of 252, a lead byte at index 251 would lose its trail byte, so 251 bytes are
    // kept.
    int keep = text.GetByteType(maxBytes - 1) == CDString::btLead ? maxBytes - 1 : maxBytes;
    return CDString(text.c_str(), keep);
}

void ReplaceInvalidNameChars(CDString& base) {
    CDString valid;
    int bytePos = 0;
    // Whole characters are tested because a trail byte can equal a forbidden one: 0x835C ends in
    // 0x5C, the backslash. The text never grows, so the length limit set before still holds.
    while (unsigned int code = base.GetNextChar(bytePos)) {
        if (!CDFile::IsValidNameChar(code)) {
            valid += '_';
        } else if (code > 0xFF) {
            valid += static_cast<char>(code >> 8);
            valid += static_cast<char>(code & 0xFF);
        } else {
            valid += static_cast<char>(code);
        }
    }
    base = valid;
}

} // namespace

void CDFile::Serialize(CDStream& ar) {
    if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
}

bool CDFile::OpenPath(unsigned flags, CDFileException* error) {
    return Open(path, flags, error);
}

CDString CDFile::GetDirectory() const {
    return CDString(path.c_str(), PathLastSeparator(path) + 1);
}

CDString CDFile::GetFileName() const {
    return CDString(path.c_str() + PathLastSeparator(path) + 1);
}

const char* CDFile::GetExtension() const {
    // For "/a.b/c" this finds the folder's period and the result is "b/c".
    const char* period = std::strrchr(path.c_str(), '.');
    return period ? period + 1 : "";
}

bool CDFile::IsFileName() const {
    return !path.IsEmpty() && !PathEndsWithFolderMark(path);
}

void CDFile::SetDirectory(const char* folder) {
    // Taken before the path is overwritten, since the name is read from it.
    CDString name = GetFileName();
    path = folder;
    if (!path.IsEmpty() && !PathEndsWithSeparator(path))
        path += kPathSeparator;
    path += name;
}

void CDFile::SetFileName(const char* name) {
    CDString folder = GetDirectory();
    folder += name;
    path = folder;
}

bool CDFile::Exists() const {
    CFileStatus status;
    return GetStatus(path, status);
}

bool CDFile::MakeTempName(const char* prefix, unsigned unique) {
    std::string folder;
    std::string name;
    if (!GetTempFolder(folder) || !GetTempFileName(folder.c_str(), prefix, unique, name))
        return false;
    path = name.c_str();
    return true;
}

bool CDFile::MakeUniqueName(const char* text, const char* extension, const char* folder) {
    CDString extensionPart(".");
    extensionPart += extension;
    if (folder)
        SetDirectory(folder);

    // The text "a b" with extension "txt" gives "a_b.txt", then "a_b0.txt" and "a_b1.txt". The
    // extension is neither cleaned nor counted in the length limit.
    CDString base = CutWhole(CDString(text), kMaxUniqueBase);
    ReplaceInvalidNameChars(base);
    SetFileName(base + extensionPart);

    for (int n = 0; Exists(); ++n) {
        CDString number;
        number.AppendNumber(n, 10);
        // Base and number together stay within 252 bytes. A full base loses a character at 0 and
        // another at 10; one per round is enough because the number grows by at most one digit at
        // a time.
        if (number.GetLength() > kMaxUniqueBase - base.GetLength() && !base.RemoveLastChar())
            return false;
        CDString name = base;
        name += number;
        name += extensionPart;
        SetFileName(name);
    }
    return true;
}

bool CDFile::IsValidNameChar(unsigned int code) {
    switch (code) {
    case '"':
    case '.':
    case '/':
    case '\\':
    case ':':
    case ' ':
        return false;
    default:
        return true;
    }
}

bool IsProgramName(const char* name) {
    const char* period = std::strrchr(name, '.');
    if (!period)
        return false;
    // A period is never a trail byte, so the extension starts on a character and its first
    // three bytes are single-byte characters whenever they can spell a program extension.
    char head[4] = {};
    // The zero-filled buffer keeps short extensions terminated: "co" gives "CO" and fails, while
    // "command" gives "COM" and counts as a program.
    for (int i = 0; i < 3 && period[1 + i] != '\0'; ++i)
        head[i] = static_cast<char>(Cp932ToUpper(static_cast<unsigned char>(period[1 + i])));
    return std::strcmp(head, "EXE") == 0 || std::strcmp(head, "COM") == 0 ||
           std::strcmp(head, "CMD") == 0;
}
