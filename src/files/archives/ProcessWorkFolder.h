// The folder of this process inside the work folder: every extraction folder of the run lies
// in it, so that two programs diving over the same archive at once never share a copy, and
// neither removes what the other still reads. Made with a fresh name, open to this user only,
// at the first extraction, and removed with everything in it when the run ends.
#pragma once

#include "core/text/CDString.h"

class CProcessWorkFolder {
public:
    CProcessWorkFolder() = default;
    ~CProcessWorkFolder();
    CProcessWorkFolder(const CProcessWorkFolder&) = delete;
    CProcessWorkFolder& operator=(const CProcessWorkFolder&) = delete;

    // The work folder (a program path) the folder is to be made in; the first one stands.
    void Place(const char* shared);
    // The folder, made on the first call; empty when it cannot be made (the reason goes to
    // the search log once).
    const CDString& Claim();
    // The work folder it is made in.
    const CDString& Shared() const { return shared_; }
    // The folder when it has been made, else empty.
    const CDString& Path() const { return path_; }

private:
    CDString shared_;
    CDString path_;
    bool tried_ = false;
};
