// The archive types, found from a file's extension. Types 0 to 2 hold members; type 3 is the
// document conversion, which never has a usable library.
#pragma once

enum ArchiveType : int {
    atLzh = 0,
    atZip = 1,
    atArj = 2,
    atDocument = 3,
    atOther = 4, // any other extension
};

constexpr int kArchiverCount = 4; // one archiver for each type up to atDocument

// The type of an extension (without its period), compared in lower case.
int ArchiveTypeOf(const char* extension);
// "lzh", "zip", "arj" or "doc"; "" for atOther.
const char* ArchiveExtensionOf(int type);
inline bool IsArchiveType(int type) {
    return type >= atLzh && type <= atArj;
}
// The extension is lzh, zip or arj in any case.
bool IsArchiveExtension(const char* extension);
