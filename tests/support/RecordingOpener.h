// Records the open requests that reach the result list's opener.
#pragma once

#include "results/CFindList.h"

#include <vector>

class RecordingOpener : public IResultOpener {
public:
    struct Request {
        int entry;
        bool bEditor;
        bool operator==(const Request&) const = default;
    };
    void OpenResult(CFindList&, int entry, bool bEditor) override { requests.push_back({entry, bEditor}); }

    std::vector<Request> requests;
};
