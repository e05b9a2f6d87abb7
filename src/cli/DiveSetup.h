// What a command-line dive sets up before it runs: the options and switches it lays over
// the settings for this run only, and the find settings of each area, checked as the find
// and file conditions dialogs check them.
#pragma once

#include <string>

class COptions;
class FindSpec;
struct DiveArea;
struct DiveArguments;

// Options and switches of this run; the settings get their own values back when it goes,
// so that --save-settings never stores them.
class CRunOverrides {
public:
    CRunOverrides(COptions& options, FindSpec& findSpec, const DiveArguments& args);
    ~CRunOverrides();
    CRunOverrides(const CRunOverrides&) = delete;
    CRunOverrides& operator=(const CRunOverrides&) = delete;

private:
    COptions& options_;
    FindSpec& findSpec_;
    int maxLines_;
    int countLines_;
};

// The view type and the read buffer of the Options record (kept by --save-settings).
void ApplyOptions(COptions& options, const DiveArguments& args);

// The find dialog's fields for one area; false (with `problem`, UTF-8) when the dialog
// would refuse them.
bool FillSpec(FindSpec& findSpec, const DiveArguments& args, const DiveArea& area,
              std::string& problem);
