// Archives built at test time for the archive tests (scripts/fixtures/lzh.py and zip.py,
// jlha for compressed LZH), and small file helpers.
#pragma once

#include "support/FileBytes.h"
#include "support/Sjis.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

struct FixtureMember {
    std::string name; // the stored bytes (CP932)
    std::string data;
    std::string options; // lzh.py: the DOS attribute byte in hex; zip.py: its option list
};

// Stored (-lh0-) LZH at header level 0, 1 or 2; `method` replaces the method id.
std::string MakeLzh(const TempDir& dir, const std::string& relative,
                    const std::vector<FixtureMember>& members, int level = 0,
                    const std::string& method = "");
std::string MakeZip(const TempDir& dir, const std::string& relative,
                    const std::vector<FixtureMember>& members);
// Compressed LZH written by jlha from files named `names` (UTF-8) holding `data`.
std::string MakeCompressedLzh(const TempDir& dir, const std::string& relative,
                              const std::vector<std::pair<std::string, std::string>>& files);

void WriteBytes(const std::string& path, const std::string& bytes);
bool PathExists(const std::string& path); // without following a final link
// The disk form (UTF-8) of a program path (CP932).
std::string DiskPath(const std::string& programPath);
// Local time for DOS times in the tests: Japan (no daylight saving).
void UseJapanTime();
