// The option dialog's view of the program's archive manager. Handing it a work folder
// readies the archivers not made yet; the ones made at start keep theirs until the next
// start.
#pragma once

#include "forms/OptionForm.h"

class CArchiveManager;

class ManagerArchives : public IOptionArchives {
public:
    explicit ManagerArchives(CArchiveManager& manager) : manager_(manager) {}

    bool IsLoaded(int kind) const override;
    void TakeWorkFolder(const char* folder) override;

private:
    CArchiveManager& manager_;
};
