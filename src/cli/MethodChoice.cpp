/*
 * Chooses a dive's search method by moving the current index of the settings list. Construction
 * copies the names, attributes and index. Apply then takes the name, the attribute text and the
 * switches in that order: an attribute text displaces a named method, and the switches alter
 * whichever is current by then. Destruction writes the copies back, which drops the appended
 * entries.
 */
#include "cli/MethodChoice.h"

#include "cli/CliMessages.h"
#include "cli/DiveArguments.h"
#include "cli/TerminalText.h"
#include "core/match/SearchMethod.h"

CMethodChoice::CMethodChoice(CSearchMethodList& list)
    : list_(list), names_(list.names), attrs_(list.attrs), keptSel_(list.nCurSel) {}

CMethodChoice::~CMethodChoice() {
    list_.names = names_;
    list_.attrs = attrs_;
    list_.nCurSel = keptSel_;
}

int CMethodChoice::Current() const {
    return list_.nCurSel;
}

bool CMethodChoice::Apply(const DiveArguments& args, std::string& error) {
    if (args.method) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(list_.names.size()) && found < 0; ++i)
            if (list_.names[i] == args.method->c_str())
                found = i;
        if (found < 0) {
            error = Say(CliText::noSuchMethod, {ToTerminal(args.method->c_str()), MethodNames()});
            return false;
        }
        // The destructor writes keptSel_ back, so setting it here too lets a named method outlive
        // this object.
        list_.nCurSel = keptSel_ = found;
    }
    if (args.methodAttr)
        list_.nCurSel = AppendTemporary(args.methodAttr->c_str());
    bool overrides = args.noCase || args.noWidth || args.noSpace || args.noLineBreak || args.word ||
                     args.english || args.kana || args.compat || args.variants || args.kanjiForms;
    if (!overrides)
        return true;
    SearchMethod method = list_.GetCurrent();
    // An unset noCase leaves the method as it is, and a false one clears the flag; the flags below
    // are OR-ed in and can only add.
    if (args.noCase)
        method.fNoCase = *args.noCase ? 1 : 0;
    method.fNoWidth |= args.noWidth;
    method.fNoSpace |= args.noSpace;
    method.fNoLineBreak |= args.noLineBreak;
    method.fWord |= args.word;
    method.fKana |= args.kana;
    method.fCompat |= args.compat;
    method.fVariants |= args.variants;
    method.fKanjiForms |= args.kanjiForms;
    if (args.english)
        method.chKind = '0';
    list_.nCurSel = AppendTemporary(CSearchMethodList::Encode(method));
    return true;
}

// The names as a quoted list, for the message about a name the list lacks.
std::string CMethodChoice::MethodNames() const {
    std::string names;
    for (const CDString& name : list_.names)
        names += (names.empty() ? "'" : ", '") + ToTerminal(name.c_str()) + "'";
    return names.empty() ? Say(CliText::noMethods) : names;
}

// An entry of no name, removed again when the choice goes.
int CMethodChoice::AppendTemporary(const CDString& attr) {
    list_.names.emplace_back("");
    list_.attrs.push_back(attr);
    // With five methods in the list, an attribute text gets index 5 and switches laid over it
    // index 6.
    return static_cast<int>(list_.names.size()) - 1;
}
