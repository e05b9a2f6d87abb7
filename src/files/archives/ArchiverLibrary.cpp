/*
 * Chooses the library for an archive type; LZH and ZIP share one class, told apart by the format
 * passed to it.
 */
#include "files/archives/ArchiverLibrary.h"

#include "files/archives/ArchiveTypes.h"
#include "files/archives/LibarchiveLibrary.h"

// The caller owns the result and must check it for null before calling Load.
std::unique_ptr<IArchiverLibrary> MakeArchiverLibrary(int type) {
    switch (type) {
    case atLzh:
        return std::make_unique<CLibarchiveLibrary>(ArchiveFormat::Lzh);
    case atZip:
        return std::make_unique<CLibarchiveLibrary>(ArchiveFormat::Zip);
    default:
        return nullptr; // ARJ's library is a placeholder that never loads
    }
}
