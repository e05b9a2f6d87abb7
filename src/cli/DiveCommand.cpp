/*
 * Runs the searches one command line asks for and turns how they went into an exit status.
 * DiveAndPrint lays the arguments over the session's settings, DiveAreas takes the areas in order,
 * and DiveOneArea prepares and runs the dives of each. A RunState handed down by reference gathers
 * errors and the decision to stop, and StatusOf weighs it at the end against what the sink and the
 * printer saw. Rows and the tag file are made from the document's result list after the last dive.
 * ShowTagFile fills that list from a file instead and runs no dive.
 */
#include "cli/DiveCommand.h"

#include "cli/CliMessages.h"
#include "cli/ConsolePorts.h"
#include "cli/DiveArguments.h"
#include "cli/DiveReport.h"
#include "cli/DiveSetup.h"
#include "cli/GrepPrinter.h"
#include "cli/GrepStyles.h"
#include "cli/KeywordFile.h"
#include "cli/MethodChoice.h"
#include "cli/Output.h"
#include "cli/PrintingSink.h"
#include "cli/ResultPrinter.h"
#include "cli/StreamCopy.h"
#include "cli/TerminalText.h"
#include "core/keyword/OuterExpr.h"
#include "core/text/StringTable.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "files/DocumentEncoding.h"
#include "files/FolderUtil.h"
#include "files/archives/ArchiveLog.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "settings/Options.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void Complain(const std::string& text) {
    std::fprintf(stderr, "zolvane-dive: %s\n", text.c_str());
}

GrepFormat FormatFor(const DiveArguments& args) {
    GrepFormat format;
    // The casts carry plain enumerator numbers across, so Report and Style must keep the same
    // order here and in GrepFormat.
    format.report = static_cast<GrepFormat::Report>(args.report);
    format.style = static_cast<GrepFormat::Style>(args.style);
    format.invert = args.invert;
    format.column = args.column;
    format.byteOffset = args.byteOffset;
    format.maxCount = args.maxCount;
    format.lineNumbers = args.lineNumbers;
    format.paths = args.paths.value_or(true);
    format.nullAfterPath = args.nullAfterPath;
    format.before = args.before;
    format.after = args.after;
    format.binaryAsText = args.binaryAsText;
    format.raw = args.raw;
    // With automatic colour stdout decides; always and never do not ask it.
    bool color =
        args.color == DiveArguments::Color::always ||
        (args.color == DiveArguments::Color::automatic && OutputColors::WantedFor(STDOUT_FILENO));
    if (color)
        format.colors = OutputColors::FromEnvironment();
    // Applied last, so the style's rules see every field filled in above.
    return WithStyleRules(format);
}

// What the dives of one run came to, beyond what the sink counted.
struct RunState {
    bool error = false;       // something could not be searched, or a dive could not run
    bool interrupted = false; // Ctrl+C
    bool over = false;        // no further dive: stopped by the user, the output or a limit
    bool anyDive = false;     // a dive ran, so there are results to print or save
};

// The dive command of the view, then the idle step that runs the requested dive. A dive
// that did not start has shown its message.
DiveOutcome RunDive(CZolvaneProgram& session, CPrintingSink& sink, CConsolePorts& ports,
                    CDiveReport& report) {
    // The request only hands over the sink; the dive itself runs in RunRequestedDive. The report
    // is emptied in between, so that it holds the events of this dive alone.
    session.RequestDive(&sink);
    report.StartDive();
    DiveOutcome outcome = session.RunRequestedDive(report);
    // Done whatever the outcome, so a dive that did not start also closes the sink's dive and
    // clears the progress line.
    sink.FinishDive();
    ports.ClearProgress();
    return outcome;
}

void WriteLog(const CFindLog& log, const DiveArguments& args) {
    if (!args.log)
        return;
    std::FILE* out = stderr;
    if (args.logFile) {
        // Opened for appending because each area writes its log in turn; a second area adds to the
        // first one's text.
        out = std::fopen(args.logFile->c_str(), "a");
        if (!out) {
            Complain("--log: " + *args.logFile + ": " + std::strerror(errno));
            return;
        }
    }
    PrintLog(out, log, args.raw);
    // Buffered text may fail to reach the disk only at the close, so its result is checked too.
    // stderr stays open.
    if (out != stderr && std::fclose(out) != 0)
        Complain("--log: " + *args.logFile + ": " + std::strerror(errno));
}

void ReportTime(int dive, int dives, std::chrono::steady_clock::duration taken) {
    std::fprintf(stderr, "zolvane-dive: dive %d of %d: %.6f s\n", dive, dives,
                 std::chrono::duration<double>(taken).count());
}

// Where an expression that does not parse goes wrong, counted in characters from 1.
void ReportSyntaxErrorPlace(const COuterExpr& compiler, const std::string& keyword) {
    // A byte offset into the CP932 keyword, negative when the compiler has no place to name.
    int at = compiler.SyntaxErrorAt();
    if (at < 0)
        return;
    std::string subject = "-e '" + ToTerminal(keyword.c_str()) + "'";
    if (at >= static_cast<int>(keyword.size())) {
        Complain(Say(CliText::expressionIncomplete, {subject}));
        return;
    }
    // Bytes become characters by counting those before the offset: after two double-byte
    // characters the offset is 4, the count is 2, and character 3 is reported.
    int character = 1 + CDString::CharCount(keyword.substr(0, at).c_str());
    Complain(Say(CliText::expressionUnreadableFrom, {subject, std::to_string(character)}));
}

// The dives of one area: the find dialog confirmed and its dive run, `args.repeat` times
// over as a user repeating the search would; only the last one prints.
void DiveOneArea(CZolvaneProgram& session, const DiveArguments& args, const DiveArea& area,
                 CPrintingSink& sink, CConsolePorts& ports, RunState& state) {
    FindSpec& findSpec = session.FindSettings();
    CDiveReport report(ports);
    for (int n = 1; n <= args.repeat && !state.over; ++n) {
        auto start = std::chrono::steady_clock::now();
        // The subject is set only while the keyword is prepared, for the compiler's messages, and
        // cleared right after. The text as typed is preferred, since the CP932 keyword may have
        // lost characters.
        if (args.expression)
            ports.SetSubject("-e '" +
                             (args.unicodeKeyword.empty() ? ToTerminal(args.keyword.c_str())
                                                          : args.unicodeKeyword) +
                             "'");
        bool prepared = findSpec.PrepareSpec() != 0;
        ports.SetSubject("");
        if (!prepared) { // the keyword compiler has said why
            if (args.expression)
                ReportSyntaxErrorPlace(session.Compiler(), args.keyword);
            // The keyword is the same for every area, so a bad one ends the whole run, not just
            // this area. The return also passes over the report and the log, as no dive ran here.
            state.error = state.over = true;
            return;
        }
        findSpec.AddHistory();
        // With a repeat of 3, dives 1 and 2 are quiet and dive 3 prints.
        sink.SetQuiet(n < args.repeat);
        DiveOutcome outcome = RunDive(session, sink, ports, report);
        state.anyDive = state.anyDive || outcome.Started();
        if (args.times)
            ReportTime(n, args.repeat, std::chrono::steady_clock::now() - start);
        state.interrupted = ports.Interrupted();
        // A stop the sink asked for, such as the line limit or the first hit, is a normal end. A
        // stop with no reason from the sink came from elsewhere and counts as an error.
        bool stoppedByTheDive = outcome.end == DiveOutcome::End::stopped &&
                                sink.StopReason() == CPrintingSink::Stop::none;
        if (!outcome.Started() || stoppedByTheDive)
            state.error = true;
        state.over = state.interrupted || sink.StopReason() != CPrintingSink::Stop::none ||
                     !outcome.Started();
    }
    // StartDive empties the report each time, so with repeats only the problems of the last dive
    // are named.
    if (report.Report(area) > 0)
        state.error = true;
    WriteLog(session.Document().List().log, args);
}

// An area that is not there is reported and left out, as grep does with a missing file.
bool AreaExists(const DiveArea& area) {
    if (FolderExists(area.folder.c_str()))
        return true;
    Complain(Say(CliText::pathNotFound, {area.given}));
    return false;
}

void DiveAreas(CZolvaneProgram& session, const DiveArguments& args, CPrintingSink& sink,
               CGrepPrinter& printer, CConsolePorts& ports, RunState& state) {
    // A copy, because making a stream's copy sets the area's folder and the arguments are const.
    for (DiveArea area : args.areas) {
        if (state.over)
            break;
        // Lives until the end of this pass, since the dive below searches the folder it made.
        CStreamCopy copy;
        std::string problem;
        if (area.stream && !copy.Make(area, problem)) {
            Complain(problem);
            state.error = true;
            // A stream that cannot be copied, like an area that is not there, costs only itself;
            // the next area is still searched. Settings that cannot be filled in end the run.
            continue;
        }
        if (!AreaExists(area)) {
            state.error = true;
            continue;
        }
        if (!FillSpec(session.FindSettings(), args, area, problem)) {
            Complain(problem);
            state.error = state.over = true;
            break;
        }
        // Set before the dive, because hits are printed while it runs.
        printer.SetArea(area.folder, area.shown);
        DiveOneArea(session, args, area, sink, ports, state);
        state.error = state.error || printer.ReadFailed();
    }
}

void PrintRowsIfAsked(CFindList& list, const DiveArguments& args) {
    if (args.format != DiveArguments::Format::rows)
        return;
    // Sorting comes before folding, and both change the list itself, so a tag file saved
    // afterwards gets the list in that state.
    if (args.sort)
        list.SortResults(*args.sort);
    if (args.foldPaths)
        list.StoreResults(*args.foldPaths);
    PrintRows(stdout, list, args.raw);
    std::fflush(stdout);
}

// True also when no tag file was asked for, so false means only that a save failed.
bool SaveIfAsked(CZolvaneDoc& doc, const DiveArguments& args) {
    if (!args.save)
        return true;
    TagFileResult result = doc.OnSaveDocument(args.save->c_str());
    if (!result.Succeeded())
        Complain(CliReasonText(result.Why(args.save->c_str())));
    return result.Succeeded();
}

// The order of the tests is the order of precedence. With the report set to nothing, a hit in one
// area gives 0 even if another area could not be searched; with other reports the same run gives
// 2. An error also outranks the line limit, whose message is then not printed.
int StatusOf(const RunState& state, const CPrintingSink& sink, const CGrepPrinter& printer,
             const COutput& out, const DiveArguments& args) {
    using Stop = CPrintingSink::Stop;
    if (state.interrupted)
        return kExitInterrupted;
    if (sink.StopReason() == Stop::outputFailed) {
        // A reader that went away gets no message, only its own status; other write errors are
        // named.
        if (out.Error() == EPIPE)
            return kExitBrokenPipe;
        Complain(Say(CliText::writeError, {std::strerror(out.Error())}));
        return kExitError;
    }
    // -v and -L find what they print: lines or files without a hit.
    bool found = printer.SelectsWithoutHits() ? printer.SelectedAny() : sink.Total().Found();
    if (args.report == DiveArguments::Report::nothing && found)
        return kExitFound;
    if (state.error)
        return kExitError;
    if (sink.StopReason() == Stop::lineLimit) {
        Complain(Say(CliText::stoppedAtLineLimit, {std::to_string(*args.maxLines)}));
        return kExitLineLimit;
    }
    return found ? kExitFound : kExitNothing;
}

} // namespace

int DiveAndPrint(CZolvaneProgram& session, const DiveArguments& given, CConsolePorts& ports) {
    // Copied because a keyword file replaces the keyword and switches the expression on.
    DiveArguments args = given;
    if (args.keywordFile) {
        std::string problem;
        if (!KeywordsFromFile(*args.keywordFile, session.Options().metaChars, args.keyword,
                              args.unicodeKeyword, problem)) {
            Complain(problem);
            return kExitError;
        }
        args.expression = true;
    }
    FindSpec& findSpec = session.FindSettings();
    ApplyOptions(session.Options(), args);
    // This and the method choice stay alive until the function returns, through the dives, the
    // rows and the save; the choice is destroyed first.
    CRunOverrides overrides(session.Options(), findSpec, args);
    CMethodChoice choice(findSpec.methods);
    std::string error;
    if (!choice.Apply(args, error)) {
        Complain(error);
        return kExitError;
    }
    findSpec.nMethodIndex = choice.Current();

    bool grep = args.format == DiveArguments::Format::grep;
    bool terminal = ::isatty(STDOUT_FILENO) == 1;
    if (grep && terminal)
        ports.HideProgress();
    COutput out(STDOUT_FILENO, args.lineBuffered || terminal);
    CGrepPrinter printer(out, FormatFor(args));
    CPrintingSink::Rules rules;
    // Hits are kept only when rows or a tag file need them after the dive.
    rules.keep = args.KeepsResults();
    rules.maxLines = args.maxLines.value_or(0);
    // Inverted, a hit does not settle the answer, since lines without one are wanted, so the dive
    // goes on.
    rules.stopAtFirstHit = args.report == DiveArguments::Report::nothing && !args.invert;
    // For rows the sink gets no printer; the list is printed after the dives.
    CPrintingSink sink(session.Document().List(), grep ? &printer : nullptr, out, rules,
                       session.DiveStop());
    ports.StopOnInterrupt(session.DiveStop());
    RunState state;
    DiveAreas(session, args, sink, printer, ports, state);
    if (grep)
        printer.FinishRun();
    out.Flush();

    int status = StatusOf(state, sink, printer, out, args);
    // With the reader gone or no dive run, neither rows nor a tag file are written.
    if (status == kExitBrokenPipe || !state.anyDive)
        return status;
    PrintRowsIfAsked(session.Document().List(), args);
    // A dive cut short by Ctrl+C shows what it found but leaves the tag file alone.
    if (status != kExitInterrupted && !SaveIfAsked(session.Document(), args))
        return kExitError;
    // A failed save has already turned even a successful search into kExitError above.
    return status;
}

int ShowTagFile(CZolvaneProgram& session, const DiveArguments& args) {
    ApplyOptions(session.Options(), args);
    CZolvaneDoc& doc = session.Document();
    TagFileResult result = doc.OnOpenDocument(args.show->c_str());
    if (!result.Succeeded()) {
        Complain(CliReasonText(result.Why(args.show->c_str())));
        return kExitError;
    }
    CFindList& list = doc.List();
    if (args.format == DiveArguments::Format::rows)
        PrintRowsIfAsked(list, args);
    else
        PrintGrep(stdout, list, args.raw);
    WriteLog(list.log, args);
    // Flushing brings out write errors still waiting in the buffer, so they are caught before the
    // status is chosen.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain(Say(CliText::writeError, {std::strerror(errno)}));
        return kExitError;
    }
    // Found here means the tag file holds at least one result.
    return list.Array().GetSize() > 0 ? kExitFound : kExitNothing;
}
