/*
 * Decides from a CommandInputs snapshot alone whether a command is enabled and checked.
 * StateOfCommand answers the number ranges itself, then asks the view, option and action rules in
 * turn. Each rule returns an empty optional for a number it does not know, which passes the
 * question on. Nothing is stored between calls, so the answer is only as fresh as the snapshot.
 */
#include "app/CommandStates.h"

#include "app/CommandIds.h"

namespace {

// The empty check value differs from false: false is a command with a check mark that is off.
CommandState Plain(bool enabled) {
    return {enabled, std::nullopt};
}
CommandState Checked(bool enabled, bool checked) {
    return {enabled, checked};
}

bool CanOpenSelection(const CommandInputs& in) {
    return in.rowSelected && !in.selectedIsFolder;
}

// The two row flags have four combinations, one per view command, so exactly one view is checked.
// Views stay enabled during a dive once there are entries; sorting and folding do not.
std::optional<CommandState> ViewState(int id, const CommandInputs& in) {
    bool some = in.entries > 0;
    switch (id) {
    case Cmd::ViewTree:
        return Checked(some, in.dirRows && in.fileRows);
    case Cmd::ViewList:
        return Checked(some, !in.dirRows && !in.fileRows);
    case Cmd::ViewByPath:
        return Checked(some, in.dirRows && !in.fileRows);
    case Cmd::ViewByFile:
        return Checked(some, !in.dirRows && in.fileRows);
    case Cmd::SortByName:
    case Cmd::SortByExtension:
    case Cmd::SortBySize:
    case Cmd::SortByDate:
        // Sort modes count from 1 here: SortBySize gives 121 - 119 + 1 = 3. A mode of 0 checks
        // none of the four.
        return Checked(some && !in.diving, in.sortMode == id - Cmd::SortByName + 1);
    case Cmd::FoldToPaths:
    case Cmd::FoldToFiles:
        return Plain(some && !in.diving);
    default:
        return std::nullopt;
    }
}

std::optional<CommandState> OptionState(int id, const CommandInputs& in) {
    switch (id) {
    case Cmd::AlwaysOnTop:
        return Checked(true, in.alwaysTop);
    case Cmd::IconWhileDiving:
        // Locked during a dive; StartConfirmedDive reads this option as the dive is requested.
        return Checked(!in.diving, in.iconWhileDiving);
    case Cmd::DragServer:
        return Checked(true, in.dragServer);
    case Cmd::ToggleToolbar:
        return Checked(true, in.toolbarShown);
    case Cmd::ToggleStatusBar:
        return Checked(true, in.statusBarShown);
    default:
        return std::nullopt;
    }
}

std::optional<CommandState> ActionState(int id, const CommandInputs& in) {
    switch (id) {
    case Cmd::FileOpen:
    case Cmd::FileSave:
    case Cmd::FileSaveAs:
    case Cmd::AppExit:
    case Cmd::ExitByPost:
    case Cmd::RegisterKeywords:
        return Plain(!in.diving);
    case Cmd::HelpIndex:
        return Plain(!in.diving && in.helpAvailable);
    case Cmd::Dive:
    case Cmd::OptionSettings:
    case Cmd::SearchLog:
        return Plain(!in.diving);
    case Cmd::StopDive:
        return Plain(in.diving);
    case Cmd::OpenAssociated:
    case Cmd::OpenInEditor:
        return Plain(CanOpenSelection(in));
    case Cmd::ClearSelection:
        return Plain(in.rows > 0 && in.rowSelected);
    case Cmd::StartEditor:
    case Cmd::About:
        return Plain(true);
    default:
        return std::nullopt;
    }
}

} // namespace

CommandState StateOfCommand(int id, const CommandInputs& in) {
    // A recent file opens as the open command does, so not during a dive either.
    if (id >= Cmd::RecentFirst && id <= Cmd::RecentLast)
        return Plain(id - Cmd::RecentFirst < in.recentFiles && !in.diving);
    if (id >= Cmd::PaneLines && id <= Cmd::PanePaths)
        return Plain(true);
    // The rules must share one signature to stand in this list. No number is known to two of them,
    // so their order does not affect the answer.
    for (auto rule : {ViewState, OptionState, ActionState})
        if (std::optional<CommandState> state = rule(id, in))
            return *state;
    return Plain(false);
}
