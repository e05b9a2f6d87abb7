#include "document/TagDocument.h"

#include "core/text/CDStream.h"
#include "core/text/StringTable.h"
#include "document/TagFileWriter.h"
#include "files/CTokenList.h"
#include "platform/CFile.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/ProgramFolders.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "search/Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <unistd.h>

namespace {

TagFileResult Failure(TagFileResult::Status status, int errnoValue = 0) {
    TagFileResult result;
    result.status = status;
    result.errnoValue = errnoValue;
    return result;
}

// Errno is passed on only for the two causes that come from the disk. A format error has no system
// reason, so its result keeps errnoValue 0 and Describe ends with the path.
TagFileResult FromArchiveCause(int cause) {
    switch (cause) {
    case CDStreamException::readFailed:
        return Failure(TagFileResult::readFailed, errno);
    case CDStreamException::writeFailed:
        return Failure(TagFileResult::writeFailed, errno);
    default:
        return Failure(TagFileResult::badFormat);
    }
}

// Thrown after message 660, so that the caller tells it from a damaged file.
class CTagVersionException : public CDStreamException {
public:
    CTagVersionException() : CDStreamException(badFormat) {}
};

// Thrown for a result set whose paths could be taken for options or commands by the programs
// its rows are opened with, or could name files wherever the program happens to stand.
class CTagPathException : public CDStreamException {
public:
    CTagPathException() : CDStreamException(badFormat) {}
};

bool IsAbsolute(const char* path) {
    return path[0] == kPathSeparator;
}

bool CopiesAreAbsolute(const CDString& chain) {
    CTokenList copies(chain);
    for (int i = 0; i < copies.GetCount(); ++i)
        if (!copies.GetAt(i).IsEmpty() && !IsAbsolute(copies.GetAt(i)))
            return false;
    return true;
}

// Every folder is absolute, every file lies in a folder row above it, and every copy of a
// member is absolute: what a dive writes.
bool PathsAreAbsolute(const CListEntryArray& entries) {
    for (int i = 0; i < entries.GetSize(); ++i) {
        if (entries.IsFolder(i) && !IsAbsolute(entries[i].pFile->path))
            return false;
        if (entries.IsFile(i) &&
            (entries.FindOwner(i, true) < 0 || !CopiesAreAbsolute(*entries[i].pText)))
            return false;
    }
    return true;
}

} // namespace

Reason TagFileResult::Why(const char* path) const {
    static constexpr int kTexts[] = {0,
                                     IDS_TAG_CANNOT_OPEN,
                                     IDS_TAG_CANNOT_READ,
                                     IDS_TAG_DAMAGED,
                                     IDS_TAG_NO_MEMORY,
                                     IDS_TAG_CANNOT_READ,
                                     IDS_TAG_CANNOT_SAVE,
                                     IDS_TAG_RELATIVE_PATHS};
    if (status == ok)
        return Reason();
    Reason why(kTexts[status]);
    why.Add(path);
    if (errnoValue != 0)
        why.Add(": ").Add(OpenErrorReason(errnoValue));
    return why;
}

CZolvaneDoc::CZolvaneDoc(FindSpec& findSpec)
    : findSpec_(findSpec), pFindList(std::make_unique<CFindList>(findSpec)) {}

// Defined here because the unique_ptr needs the complete CFindList to delete it, and the header
// only declares that class.
CZolvaneDoc::~CZolvaneDoc() = default;

void CZolvaneDoc::Serialize(CDStream& ar) {
    if (ar.IsStoring()) {
        // The cast fixes the field at 16 bits, the width LoadVersion reads back. The order of the
        // three writes is the file format: LoadVersion and LoadBody must read in the same order.
        ar << static_cast<uint16_t>(kTagVersion);
        pFindList->Serialize(ar);
        findSpec_.Serialize(ar);
        return;
    }
    LoadVersion(ar);
    LoadBody(ar);
}

// Nothing of the current results has been touched when the version is refused.
void CZolvaneDoc::LoadVersion(CDStream& ar) {
    uint16_t version = 0;
    ar >> version;
    // Both bounds are inclusive: 151 and 170 load, 150 and 171 are refused.
    if (version < kOldestTagVersion || version > kTagVersion) {
        ShowMessage(IDS_TAX_VERSION, BoxType::Ok | BoxType::IconInformation, true, true, false);
        throw CTagVersionException();
    }
}

// A file that breaks off leaves no half result set behind: the counters, the rows and
// the log would not agree with each other.
void CZolvaneDoc::LoadBody(CDStream& ar) {
    CFindList& list = *pFindList;
    try {
        list.Serialize(ar);
        if (!PathsAreAbsolute(list.Array()))
            throw CTagPathException();
        findSpec_.Serialize(ar);
    } catch (...) {
        list.ResetResults();
        list.log.Clear();
        throw;
    }
    list.RebuildRows();
}

TagFileResult CZolvaneDoc::OnOpenDocument(const char* path) {
    strPathName.Empty();
    std::string diskPath;
    if (!ProgramPathToDisk(path, diskPath))
        return Failure(TagFileResult::cannotOpen, ENOENT);
    // A FIFO or a device given as tag file must not hold the program up.
    int error = 0;
    int fd = OpenRegularFile(diskPath.c_str(), error);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (!file) {
        if (fd >= 0) {
            error = errno;
            ::close(fd);
        }
        return Failure(TagFileResult::cannotOpen, error);
    }
    TagFileResult result;
    try {
        CDStream ar(file, CDStream::load);
        Serialize(ar);
    } catch (const CTagVersionException&) {
        result = Failure(TagFileResult::badVersion);
    } catch (const CTagPathException&) {
        result = Failure(TagFileResult::relativePath);
    } catch (const CDStreamException& e) {
        result = FromArchiveCause(e.m_cause);
    } catch (const std::bad_alloc&) {
        result = Failure(TagFileResult::noMemory);
    } catch (const CDException&) {
        result = Failure(TagFileResult::noMemory); // a string that could not grow
    }
    std::fclose(file);
    if (result.Succeeded())
        strPathName = path;
    return result;
}

TagFileResult CZolvaneDoc::OnSaveDocument(const char* path) {
    std::string diskPath;
    if (!ProgramPathToDisk(path, diskPath))
        return Failure(TagFileResult::cannotOpen, EINVAL);
    // Each return before a successful Commit leaves the cleanup to the writer's destructor, which
    // removes the temporary file and leaves the target as it was.
    CTagFileWriter writer(diskPath);
    if (!writer.Begin())
        return Failure(TagFileResult::cannotOpen, writer.ErrorNumber());
    try {
        CDStream ar(writer.File(), CDStream::store);
        Serialize(ar);
        // Flushed inside the try block, so that a write error in the last buffered bytes is caught
        // here, before Commit can rename the file into place.
        ar.Flush();
    } catch (const CDStreamException& e) {
        return Failure(TagFileResult::writeFailed,
                       e.m_cause == CDStreamException::writeFailed ? errno : 0);
    } catch (const std::bad_alloc&) {
        return Failure(TagFileResult::noMemory);
    }
    if (!writer.Commit())
        return Failure(TagFileResult::writeFailed, writer.ErrorNumber());
    return TagFileResult();
}

bool CZolvaneDoc::NeedsSaveAs() const {
    return strPathName.IsEmpty() || IsAutoTagFile(strPathName);
}

bool CZolvaneDoc::ProposeSaveAsName(CDString& name) const {
    CDFile proposal;
    // The proposal starts with an empty path, so the name carries no folder. The keyword "a b"
    // gives a_b.tax, or a_b0.tax when that exists.
    if (!proposal.MakeUniqueName(findSpec_.strKeyword, "tax"))
        return false;
    name = proposal.path;
    return true;
}

TagFileResult CZolvaneDoc::SaveAs(const char* path) {
    TagFileResult result = OnSaveDocument(path);
    if (result.Succeeded())
        strPathName = path;
    return result;
}

CDString AutoTagFileProgramPath() {
    std::string path;
    if (!DiskPathToProgram(AutoTagFilePath().c_str(), path))
        return CDString();
    return CDString(path.c_str());
}

bool IsAutoTagFile(const char* path) {
    CDString autoTag = AutoTagFileProgramPath();
    // Without the emptiness test, a missing automatic path would equal an empty `path`.
    return !autoTag.IsEmpty() && autoTag.CompareNoCase(path) == 0;
}
