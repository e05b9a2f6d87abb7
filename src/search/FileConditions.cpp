/*
 * Moves the five class flags between the settings and the record, and folds them into one mask for
 * selecting files.
 */
#include "search/FileConditions.h"

#include "files/FileFilter.h"
#include "platform/ProfileFile.h"

namespace {
const char kSection[] = "FindOption";
}

void FileConditions::LoadFlags(CProfileFile& profile) {
    // A missing key yields the same default as the member's initialiser: document and other files
    // on, the rest off.
    fHideFile = profile.GetInt(kSection, "fHideFile", 0);
    fOtherFile = profile.GetInt(kSection, "fOtherFile", 1);
    fProgFile = profile.GetInt(kSection, "fProgFile", 0);
    fDocFile = profile.GetInt(kSection, "fDocFile", 1);
    fSysFile = profile.GetInt(kSection, "fSysFile", 0);
}

bool FileConditions::SaveFlags(CProfileFile& profile) const {
    // The answers of the single writes are dropped; the batch's Commit alone decides the result.
    ProfileBatch batch(profile);
    profile.WriteInt(kSection, "fSysFile", fSysFile);
    profile.WriteInt(kSection, "fHideFile", fHideFile);
    profile.WriteInt(kSection, "fProgFile", fProgFile);
    profile.WriteInt(kSection, "fDocFile", fDocFile);
    profile.WriteInt(kSection, "fOtherFile", fOtherFile);
    return batch.Commit();
}

int FileConditions::GetClassMask() const {
    // The default flags give Document | Other; with no flag set the mask is 0.
    int mask = 0;
    if (fSysFile)
        mask |= FileClass::System;
    if (fHideFile)
        mask |= FileClass::Hidden;
    if (fProgFile)
        mask |= FileClass::Program;
    if (fDocFile)
        mask |= FileClass::Document;
    if (fOtherFile)
        mask |= FileClass::Other;
    return mask;
}
