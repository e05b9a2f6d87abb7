#include "forms/ManagerArchives.h"

#include "files/archives/CArchiveManager.h"

// The option kinds are the archive types of the same number.
static_assert(int{COptions::akLha} == int{atLzh} && int{COptions::akZip} == int{atZip});

bool ManagerArchives::IsLoaded(int kind) const {
    return manager_.IsLoaded(kind);
}

void ManagerArchives::TakeWorkFolder(const char* folder) {
    manager_.CreateArchivers(folder);
}
