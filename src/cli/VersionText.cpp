/*
 * Joins fixed labels with values gathered when called: encoding names, libarchive's own version
 * string, the thread limit and the processor check.
 */
#include "cli/VersionText.h"

#include "files/DocumentEncoding.h"
#include "platform/CpuFeatures.h"
#include "settings/Options.h"

#include <archive.h>

std::string VersionText(const char* version) {
    std::string encodings;
    // The cast needs the encodings numbered from 0 without gaps.
    for (int i = 0; i < kDocumentEncodings; ++i)
        encodings +=
            (i == 0 ? "" : ", ") + std::string(EncodingName(static_cast<DocumentEncoding>(i)));
    // Ends in a newline because main prints it with fputs, which adds none.
    return "zolvane-dive " + std::string(version) +
           "\n"
           "archives: LZH, ZIP (" +
           std::string(archive_version_string()) +
           ")\n"
           "encodings: " +
           encodings +
           " (Shift-JIS as CP932)\n"
           "threads: up to " +
           std::to_string(COptions::kMaxThreads) + "\n" +
           "scan: " + (CpuRunsAvx2() ? "AVX2" : "plain") + "\n";
}
