// The search method of one command-line dive: a method of the settings by name, or one given
// as its attribute text, with single switches laid over it. The list of the settings is put
// back as it was when the choice goes, except that a method chosen by name stays the
// current one (as choosing it in the find dialog would leave it).
#pragma once

#include "core/text/CDString.h"

#include <string>
#include <vector>

class CSearchMethodList;
struct DiveArguments;

class CMethodChoice {
public:
    explicit CMethodChoice(CSearchMethodList& list);
    ~CMethodChoice();
    CMethodChoice(const CMethodChoice&) = delete;
    CMethodChoice& operator=(const CMethodChoice&) = delete;

    // Makes the method of `args` current; false with `error` for a name the list lacks.
    bool Apply(const DiveArguments& args, std::string& error);
    // The index the find dialog would hand the dive.
    int Current() const;

private:
    int AppendTemporary(const CDString& attr);
    std::string MethodNames() const;

    CSearchMethodList& list_;
    std::vector<CDString> names_;
    std::vector<CDString> attrs_;
    int keptSel_;
};
