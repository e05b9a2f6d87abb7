// The settings of the file selection test: which names, which attribute classes and which
// modification dates a dive keeps.
#pragma once

#include "files/CTokenList.h"

#include <cstdint>
#include <memory>

class IPathSelection;

// Attribute classes of the file conditions; a class mask of 0 means no class test.
namespace FileClass {
enum : int {
    System = 1,   // fSysFile
    Hidden = 2,   // fHideFile
    Program = 4,  // fProgFile
    Document = 8, // fDocFile
    Other = 16,   // fOtherFile
};
}

// Attribute bits an entry must share to be looked at by a file pass: read-only, hidden,
// system, archive, normal, temporary.
constexpr int kFileAttrMask = 0x1A7;

struct FileFilter {
    CTokenList patterns{"*.*"}; // lower case
    int classMask = 0;
    int includeAttr = kFileAttrMask; // an entry must share a bit with it
    int excludeAttr = 0;             // an entry sharing a bit with it is dropped
    int32_t dateFrom = 0;            // seconds since 1970 (UTC); both 0: no date condition
    int32_t dateTo = 0;
    // Asked last about each entry a walker on disk finds; null: every entry goes on.
    std::shared_ptr<const IPathSelection> selection;
};
