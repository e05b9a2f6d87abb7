/*
 * Turns argv into a DiveArguments in one pass from left to right, then checks the rules that join
 * several options. Run sends an argument down the long-option, short-option or positional path;
 * short letters are looked up as option names, so the effects of both spellings live in Flag,
 * Valued and Choice. An option that needs a value may consume the next argument by advancing the
 * shared index. Later settings overwrite earlier ones, while areas and globs accumulate in order.
 * The first failure puts a message in the caller's error string, and its false result travels
 * straight back to ParseDiveArguments.
 */
#include "cli/DiveArguments.h"

#include "cli/ArgumentValues.h"
#include "cli/CliMessages.h"
#include "cli/EncodingNames.h"
#include "cli/TerminalText.h"
#include "core/text/PrivateForms.h"
#include "results/ListEntry.h"
#include "settings/Options.h"

#include <climits>
#include <functional>
#include <map>
#include <set>

namespace {

// The range of the read buffer the settings accept (iReadSize, in kilobytes).
constexpr int kMaxReadKb = 500;
// Both limits are inclusive, as Number refuses only what lies beyond them: --repeat 1000 passes,
// 1001 does not.
constexpr int kMaxRepeat = 1000;
constexpr int kMaxContext = 10000;

// Serves one parse: args_ and error_ refer to the caller's objects, so results and messages land
// there directly and both must outlive the parser.
class Parser {
public:
    Parser(int argc, char** argv, DiveArguments& args, std::string& error)
        : argc_(argc), argv_(argv), args_(args), error_(error) {}

    bool Run();

private:
    using Handler = std::function<bool(const std::string&)>;

    // Returns false so that a caller can write "return Fail(...)" or "Parse(...) || Fail(problem)"
    // and pass the failure up in one expression.
    bool Fail(const std::string& text) {
        error_ = text;
        return false;
    }
    // The index is passed by reference because an option may take the following argument as its
    // value; Run's loop then goes on after that value.
    bool TakeLongOption(const std::string& arg, int& i);
    bool TakeShortOptions(const std::string& arg, int& i);
    bool Flag(const std::string& name);
    bool Valued(const std::string& name, const std::string& value);
    bool NextValue(const std::string& name, int& i, std::string& value);
    bool Positional(const std::string& arg);
    bool Text(const std::string& name, const std::string& utf8, std::string& cp932);
    bool Keyword(const std::string& utf8);
    bool Number(const std::string& name, const std::string& text, int least, int most, int& value);
    bool Area(const std::string& text, bool given);
    bool FilePath(const std::string& name, const std::string& text, std::string& path);
    bool Choice(const std::string& name, const std::string& value);
    bool Check();
    bool Glob(const std::string& name, const std::string& text, std::string& glob);
    bool NameGlob(const std::string& name, const std::string& text, bool include);
    bool HintForGrepLetter(char letter, const std::string& value);

    int argc_;
    char** argv_;
    DiveArguments& args_;
    std::string& error_;
    // Stays false when -f came before the first positional, as that positional is then an area.
    // Run relies on this to know whether a supposed keyword has to be turned back into a path.
    bool keywordSeen_ = false;
    std::string firstPositional_; // the keyword, unless -f comes after it
};

// Empty text gives false, so an empty value is not mistaken for a number.
bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Letters that take a value; the others are switches and may be bundled (-inl).
const std::map<char, std::string> kShortValued = {
    {'a', "--area"}, {'t', "--types"}, {'m', "--method"}, {'j', "--threads"},
    {'A', "-A"},     {'B', "-B"},      {'C', "-C"},       {'f', "--file"}};
// The long names here must exist in Flag's table: TakeShortOptions ignores Flag's answer, so a
// name missing there would be dropped without a message.
const std::map<char, std::string> kShortFlags = {
    {'e', "--expr"},
    {'i', "--ignore-case"},
    {'s', "--case-sensitive"},
    {'w', "--word"},
    {'l', "--files-with-matches"},
    {'c', "--count"},
    {'q', "--quiet"},
    {'n', "--line-number"},
    {'N', "--no-line-number"},
    {'H', "--with-filename"},
    {'h', "--no-filename"},
    {'0', "--null"},
    {'v', "--invert-match"},
    {'o', "--only-matching"},
    {'L', "--files-without-match"},
    {'b', "--byte-offset"},
    {'r', "--subdirs"},
    {'R', "--subdirs"}}; // grep -r asks for what is the default here

// Consulted only when the value is a separate argument. An option handled in Valued but absent
// here would work as --name=value and be refused as unknown in the form "--name value". --log and
// --color are left out because their bare form is a switch.
const std::set<std::string> kLongValued = {
    "--area",      "--types",     "--method",  "--attr",    "--classes",       "--from",
    "--to",        "--max-lines", "--read-kb", "--repeat",  "--after-context", "--before-context",
    "--context",   "--save",      "--show",    "--format",  "--view",          "--sort",
    "--fold",      "--encoding",  "--threads", "--include", "--exclude",       "--exclude-dir",
    "--max-depth", "--max-count", "--file"};

// Reads the whole of argv before anything that depends on several options, so the defaults and the
// checks at the end do not depend on the order of the arguments.
bool Parser::Run() {
    bool optionsEnd = false;
    for (int i = 1; i < argc_; ++i) {
        std::string arg = argv_[i];
        bool ok = true;
        // Tested before the "--" prefix, which it would match too. Only the first one ends the
        // options; a second "--" is an ordinary positional, and so is a lone "-" because of the
        // size test below.
        if (!optionsEnd && arg == "--")
            optionsEnd = true;
        else if (!optionsEnd && arg.rfind("--", 0) == 0)
            ok = TakeLongOption(arg, i);
        else if (!optionsEnd && arg.size() > 1 && arg[0] == '-')
            ok = TakeShortOptions(arg, i);
        else
            ok = Positional(arg);
        // Leaves args_ partly filled; the caller should use only the message.
        if (!ok)
            return false;
    }
    // Help and version need neither an area nor consistent options. Errors met in the loop still
    // win: --help followed by an unknown option fails.
    if (args_.help || args_.version)
        return true;
    // For "src lib -f words", src was first taken as the keyword and lib as an area; afterwards
    // the areas are src, lib. The areas are set aside so that Area, which appends, puts the first
    // positional in front.
    if (args_.keywordFile && keywordSeen_) { // -f after the first PATH: that was no keyword
        std::vector<DiveArea> later = std::move(args_.areas);
        args_.areas.clear();
        args_.keyword.clear();
        if (!Area(firstPositional_, true))
            return false;
        args_.areas.insert(args_.areas.end(), later.begin(), later.end());
    }
    // Comes after the -f step, which may have supplied the only area. Passing false tells
    // ParseArea that the user did not type this one.
    if (args_.areas.empty() && !Area(".", false))
        return false;
    return Check();
}

// Holds the rules that join options, so it must run after the loop: --save before --show is
// refused just like --show before --save.
bool Parser::Check() {
    if (args_.show && (keywordSeen_ || args_.save))
        return Fail(Say(CliText::showTakesNoKeyword));
    // Only a count other than 1 is a conflict, so --show with --repeat 1 passes.
    if (args_.show && (args_.repeat != 1 || args_.times))
        return Fail(Say(CliText::showMeasuresNothing));
    for (const DiveArea& area : args_.areas) {
        if (area.stream && args_.save)
            return Fail(Say(CliText::saveNeedsFiles));
    }
    // By now areas holds the positional paths and the --area values together, so the two ways of
    // naming a place count alike.
    if (args_.areas.size() > 1 && args_.KeepsResults())
        return Fail(Say(CliText::oneAreaOnly));
    return true;
}

// The keyword, then the paths to search.
bool Parser::Positional(const std::string& arg) {
    // With "-f words src" the first positional is already an area; with "src -f words" it goes
    // through Keyword first and Run moves it later.
    if (keywordSeen_ || args_.keywordFile)
        return Area(arg, true);
    // Kept as typed, since args_.keyword receives a converted form and Area needs the original
    // text.
    firstPositional_ = arg;
    keywordSeen_ = true;
    return Keyword(arg);
}

// A keyword with characters CP932 lacks finds them in documents of other encodings.
bool Parser::Keyword(const std::string& utf8) {
    // Text runs only if the first conversion answers false. It tries the plain conversion and, if
    // that fails too, sets the error message.
    return TypedKeywordToCp932(utf8, args_.keyword, args_.unicodeKeyword) ||
           Text("the keyword", utf8, args_.keyword);
}

// Splits at the first "=", so a value may contain more of them: --include=a=b gives the name
// --include and the value a=b.
bool Parser::TakeLongOption(const std::string& arg, int& i) {
    std::size_t eq = arg.find('=');
    std::string name = arg.substr(0, eq);
    // Looked at before the switch is set again, so that a second --expr gets the hint instead of
    // passing unnoticed.
    if (name == "--expr" && args_.expression)
        return HintForGrepLetter('e', "");
    // Switches are tried first, so "--log out.txt" turns the log on and leaves out.txt to be read
    // as a positional; a log file needs the "=" form.
    if (eq == std::string::npos) {
        if (Flag(name))
            return true;
        std::string value;
        return NextValue(name, i, value) && Valued(name, value);
    }
    std::string value = arg.substr(eq + 1);
    // These names are switches when bare but accept a value after "=". They must skip the Flag
    // test below, which would refuse the value.
    if (name == "--color" || name == "--colour" || name == "--log")
        return Valued(name, value);
    // Flag also sets the switch while answering, which does not matter because the parse fails
    // here.
    if (Flag(name))
        return Fail(Say(CliText::takesNoValue, {name}));
    return Valued(name, value);
}

// Walks a bundle until a letter takes a value; the rest of the argument is then that value.
// "-inA3" sets i and n and gives -A the value 3, while "-A=3" passes "=3" on, which Number
// refuses.
bool Parser::TakeShortOptions(const std::string& arg, int& i) {
    for (std::size_t k = 1; k < arg.size(); ++k) {
        char letter = arg[k];
        if (auto valued = kShortValued.find(letter); valued != kShortValued.end()) {
            std::string value = arg.substr(k + 1);
            // Nothing left in the bundle means the value is the next argument, as in "-A 3".
            if (value.empty() && !NextValue(std::string("-") + letter, i, value))
                return false;
            // In grep, -m takes a count. A method whose name is all digits can therefore be given
            // only as --method.
            if (letter == 'm' && AllDigits(value))
                return HintForGrepLetter(letter, value);
            return Valued(valued->second, value);
        }
        if (letter == 'e' && args_.expression)
            return HintForGrepLetter(letter, "");
        auto flag = kShortFlags.find(letter);
        // The cast is needed where char is signed: bytes from 0x80 up would be negative and fail
        // the comparison. Naming one byte of a UTF-8 letter would print a broken character.
        if (flag == kShortFlags.end() && static_cast<unsigned char>(letter) >= 0x80)
            return Fail(
                Say(CliText::unknownOption, {arg})); // a letter of many bytes: name the whole
        if (flag == kShortFlags.end())
            return Fail(Say(CliText::unknownOption, {std::string("-") + letter}));
        Flag(flag->second);
    }
    return true;
}

// Letters that mean something else in grep: say what to write instead.
bool Parser::HintForGrepLetter(char letter, const std::string& value) {
    if (letter == 'm')
        return Fail(Say(CliText::methodNamesMethod, {value}));
    // Reached for a repeated -e or --expr; the value is not used in this message.
    return Fail(Say(CliText::expressionGivenOnce));
}

// Refuses an empty pattern before conversion and writes to the string the caller supplies, so
// --include, --exclude and --exclude-dir share the same checks.
bool Parser::Glob(const std::string& name, const std::string& text, std::string& glob) {
    if (text.empty())
        return Fail(Say(CliText::needsGlob, {name}));
    if (!ArgumentToCp932(text, glob, true))
        return Fail(Say(CliText::cannotWriteInShiftJis, {name, text}));
    return true;
}

bool Parser::NameGlob(const std::string& name, const std::string& text, bool include) {
    DiveArguments::NameGlob glob{"", include};
    if (!Glob(name, text, glob.glob))
        return false;
    // Includes and excludes share one list, which keeps their order on the command line. The glob
    // is added only once its conversion has succeeded.
    args_.nameGlobs.push_back(glob);
    return true;
}

// Answers whether `name` is a switch (and sets it).
bool Parser::Flag(const std::string& name) {
    using Report = DiveArguments::Report;
    // Built on each call because the lambdas capture this parser. Switches that write the same
    // field replace one another, so the last wins: "-c -l" leaves Report::files, "-l -c" leaves
    // Report::counts.
    const std::map<std::string, std::function<void()>> flags = {
        {"--subdirs", [&] { args_.subfolders = true; }},
        {"--no-subdirs", [&] { args_.subfolders = false; }},
        {"--archives", [&] { args_.archives = true; }},
        {"--no-archives", [&] { args_.archives = false; }},
        {"--expr", [&] { args_.expression = true; }},
        {"--ignore-case", [&] { args_.noCase = true; }},
        {"--nocase", [&] { args_.noCase = true; }},
        {"--case-sensitive", [&] { args_.noCase = false; }},
        {"--nowidth", [&] { args_.noWidth = true; }},
        {"--nospace", [&] { args_.noSpace = true; }},
        {"--nolinebreak", [&] { args_.noLineBreak = true; }},
        {"--kana", [&] { args_.kana = true; }},
        {"--compat", [&] { args_.compat = true; }},
        {"--variants", [&] { args_.variants = true; }},
        {"--kanji-forms", [&] { args_.kanjiForms = true; }},
        {"--word", [&] { args_.word = true; }},
        {"--english", [&] { args_.english = true; }},
        {"--files-with-matches", [&] { args_.report = Report::files; }},
        {"--count", [&] { args_.report = Report::counts; }},
        {"--quiet", [&] { args_.report = Report::nothing; }},
        {"--line-number", [&] { args_.lineNumbers = true; }},
        {"--no-line-number", [&] { args_.lineNumbers = false; }},
        {"--with-filename", [&] { args_.paths = true; }},
        {"--no-filename", [&] { args_.paths = false; }},
        {"--null", [&] { args_.nullAfterPath = true; }},
        {"--color", [&] { args_.color = DiveArguments::Color::always; }},
        {"--colour", [&] { args_.color = DiveArguments::Color::always; }},
        {"--text", [&] { args_.binaryAsText = true; }},
        {"--line-buffered", [&] { args_.lineBuffered = true; }},
        {"--raw", [&] { args_.raw = true; }},
        {"--log", [&] { args_.log = true; }},
        {"--save-settings", [&] { args_.saveSettings = true; }},
        {"--times", [&] { args_.times = true; }},
        {"--gitignore", [&] { args_.ignoreFiles = true; }},
        {"--invert-match", [&] { args_.invert = true; }},
        {"--only-matching", [&] { args_.style = DiveArguments::Style::onlyMatching; }},
        {"--vimgrep", [&] { args_.style = DiveArguments::Style::vimgrep; }},
        {"--json", [&] { args_.style = DiveArguments::Style::json; }},
        {"--files-without-match", [&] { args_.report = Report::filesWithout; }},
        {"--column", [&] { args_.column = true; }},
        {"--byte-offset", [&] { args_.byteOffset = true; }},
        {"--help", [&] { args_.help = true; }},
        {"--version", [&] { args_.version = true; }},
    };
    auto flag = flags.find(name);
    // No error is set here: the callers still have to find out whether the name is an option with
    // a value.
    if (flag == flags.end())
        return false;
    flag->second();
    return true;
}

// Runs the handler for the name and leaves names without one to Choice, which also reports unknown
// options. A new option taking a free value needs an entry here and, for the separate form, in
// kLongValued.
bool Parser::Valued(const std::string& name, const std::string& v) {
    const std::map<std::string, Handler> valued = {
        {"--area", [&](const std::string& text) { return Area(text, true); }},
        {"--types",
         [&](const std::string& text) { return Text("--types", FileTypeList(text), args_.types); }},
        {"--method",
         [&](const std::string& text) { return Text("--method", text, args_.method.emplace()); }},
        {"--attr",
         [&](const std::string& text) {
             // Counts bytes of the UTF-8 argument, not characters, before the conversion.
             if (text.size() < 9)
                 return Fail(Say(CliText::attrNeedsDigits, {text}));
             // emplace() engages the optional first and Text fills it through the reference.
             // Repeating the option starts from a fresh value; after a failure the optional stays
             // engaged, but the parse has failed as well.
             return Text("--attr", text, args_.methodAttr.emplace());
         }},
        {"--classes",
         [&](const std::string& text) {
             std::string problem;
             // The parsing helpers outside this class report through a local string; Fail copies
             // it to the caller's error.
             return ParseClasses(text, args_.classMask.emplace(), problem) || Fail(problem);
         }},
        {"--from",
         [&](const std::string& text) {
             std::string problem;
             return ParseDate("--from", text, false, args_.fromTime, problem) || Fail(problem);
         }},
        {"--to",
         [&](const std::string& text) {
             std::string problem;
             return ParseDate("--to", text, true, args_.toTime, problem) || Fail(problem);
         }},
        {"--max-lines",
         [&](const std::string& text) {
             // INT_MAX as the upper limit lets Number narrow its long to int without loss.
             return Number("--max-lines", text, 1, INT_MAX, args_.maxLines.emplace());
         }},
        {"--read-kb",
         [&](const std::string& text) {
             return Number("--read-kb", text, 1, kMaxReadKb, args_.readKb.emplace());
         }},
        {"--threads",
         [&](const std::string& text) {
             return Number("--threads", text, 1, COptions::kMaxThreads, args_.threads.emplace());
         }},
        {"--include", [&](const std::string& text) { return NameGlob(name, text, true); }},
        {"--exclude", [&](const std::string& text) { return NameGlob(name, text, false); }},
        {"--exclude-dir",
         [&](const std::string& text) {
             // The new list entry is created first and filled in place. A refused glob leaves it
             // behind, together with a failed parse.
             return Glob(name, text, args_.excludeFolders.emplace_back());
         }},
        {"--max-depth",
         [&](const std::string& text) {
             // Zero is a valid depth, whereas --max-count below starts at 1.
             return Number(name, text, 0, INT_MAX, args_.maxDepth.emplace());
         }},
        {"--max-count",
         [&](const std::string& text) { return Number(name, text, 1, INT_MAX, args_.maxCount); }},
        {"--file",
         [&](const std::string& text) {
             if (text.empty())
                 return Fail(Say(CliText::keywordFileNeeded));
             // Takes effect at once: positionals after this point are read as areas.
             args_.keywordFile = text;
             return true;
         }},
        {"--repeat",
         [&](const std::string& text) {
             return Number("--repeat", text, 1, kMaxRepeat, args_.repeat);
         }},
        {"--encoding",
         [&](const std::string& text) {
             std::optional<int> choice = EncodingChoiceNamed(text);
             // No choice means an unknown name. The message then carries the lists of names along
             // with the text typed.
             if (!choice)
                 return Fail(Say(CliText::encodingNames,
                                 {EncodingNamesText(false), text, EncodingNamesText(true)}));
             args_.encoding = *choice;
             return true;
         }},
        {"-A",
         [&](const std::string& text) { return Number("-A", text, 0, kMaxContext, args_.after); }},
        {"-B",
         [&](const std::string& text) { return Number("-B", text, 0, kMaxContext, args_.before); }},
        {"-C",
         [&](const std::string& text) {
             // Sets both sides, and a later -A or -B overrides its own: "-C 3 -A 1" gives three
             // lines before and one after.
             return Number("-C", text, 0, kMaxContext, args_.after) &&
                    Number("-C", text, 0, kMaxContext, args_.before);
         }},
        {"--after-context",
         [&](const std::string& text) { return Number(name, text, 0, kMaxContext, args_.after); }},
        {"--before-context",
         [&](const std::string& text) { return Number(name, text, 0, kMaxContext, args_.before); }},
        {"--context",
         [&](const std::string& text) {
             return Number(name, text, 0, kMaxContext, args_.after) &&
                    Number(name, text, 0, kMaxContext, args_.before);
         }},
        {"--log",
         [&](const std::string& text) {
             if (text.empty())
                 return Fail(Say(CliText::logNeedsFile));
             // Naming a file implies the switch, so --log=FILE needs no separate --log.
             args_.log = true;
             args_.logFile = text;
             return true;
         }},
        {"--save",
         [&](const std::string& text) { return FilePath("--save", text, args_.save.emplace()); }},
        {"--show",
         [&](const std::string& text) { return FilePath("--show", text, args_.show.emplace()); }},
    };
    auto handler = valued.find(name);
    if (handler != valued.end())
        return handler->second(v);
    return Choice(name, v);
}

// Options whose value is one of a few words.
bool Parser::Choice(const std::string& name, const std::string& v) {
    using Format = DiveArguments::Format;
    using View = DiveArguments::View;
    using Color = DiveArguments::Color;
    // Maps an option to its words and a word to its effect. The map's sorted order is also the
    // order of the words in the error message.
    const std::map<std::string, std::map<std::string, std::function<void()>>> choices = {
        {"--format",
         {{"grep", [&] { args_.format = Format::grep; }},
          {"rows", [&] { args_.format = Format::rows; }}}},
        {"--view",
         {{"tree", [&] { args_.view = View::tree; }},
          {"list", [&] { args_.view = View::list; }},
          {"path", [&] { args_.view = View::path; }},
          {"file", [&] { args_.view = View::file; }}}},
        {"--sort",
         {{"name", [&] { args_.sort = smName; }},
          {"ext", [&] { args_.sort = smExt; }},
          {"size", [&] { args_.sort = smSize; }},
          {"date", [&] { args_.sort = smDate; }}}},
        {"--fold",
         {{"paths", [&] { args_.foldPaths = true; }}, {"files", [&] { args_.foldPaths = false; }}}},
        {"--color",
         {{"auto", [&] { args_.color = Color::automatic; }},
          {"always", [&] { args_.color = Color::always; }},
          {"never", [&] { args_.color = Color::never; }}}},
    };
    // Both spellings share one table entry, so a bad value for --colour is reported under --color.
    std::string key = name == "--colour" ? "--color" : name;
    auto choice = choices.find(key);
    // An unknown option written with "=" ends up here, for instance --bogus=1; the bare --bogus is
    // caught in NextValue.
    if (choice == choices.end())
        return Fail(Say(CliText::unknownOption, {name}));
    auto word = choice->second.find(v);
    if (word != choice->second.end()) {
        word->second();
        return true;
    }
    // An empty value comes here too. For --sort the text becomes "date, ext, name, size".
    std::string words;
    for (const auto& [text, set] : choice->second)
        words += (words.empty() ? "" : ", ") + text;
    return Fail(Say(CliText::takesOneOf, {key, words, v}));
}

// Checks the name before looking for a value, so a mistyped option at the end is called unknown
// instead of lacking a value. Short letters skip the check, since they come from kShortValued.
bool Parser::NextValue(const std::string& name, int& i, std::string& value) {
    if (name.rfind("--", 0) == 0 && !kLongValued.count(name))
        return Fail(Say(CliText::unknownOption, {name}));
    if (i + 1 >= argc_)
        return Fail(Say(CliText::needsValue, {name}));
    // Takes the next argument whatever it looks like: in "--from --to" the value of --from is
    // "--to".
    value = argv_[++i];
    return true;
}

bool Parser::Text(const std::string& name, const std::string& utf8, std::string& cp932) {
    if (!ArgumentToCp932(utf8, cp932, false))
        return Fail(Say(CliText::cannotWriteInShiftJis, {name, utf8}));
    return true;
}

// Accepts a decimal number from least to most, both included, and leaves value untouched on
// failure. strtol also permits leading blanks and a sign, so "+5" is 5.
bool Parser::Number(const std::string& name, const std::string& text, int least, int most,
                    int& value) {
    char* end = nullptr;
    long number = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, as strtol then stops at the terminator just as after a
    // complete number. A remainder is refused, so "5k" fails.
    if (text.empty() || *end != '\0' || number < least || number > most)
        return Fail(
            Say(CliText::needsNumber, {name, std::to_string(least), std::to_string(most), text}));
    value = static_cast<int>(number);
    return true;
}

// Parses into a local area, so a refused text adds nothing to the list.
bool Parser::Area(const std::string& text, bool given) {
    std::string problem;
    DiveArea area;
    if (!ParseArea(text, given, area, problem))
        return Fail(problem);
    args_.areas.push_back(area);
    return true;
}

// The dive changes the current folder when it ends, so a relative name is taken now.
bool Parser::FilePath(const std::string& name, const std::string& text, std::string& path) {
    std::string problem;
    return ParseFilePath(name, text, path, problem) || Fail(problem);
}

} // namespace

// Sets only the fields that the arguments mention, so args must arrive holding its defaults. On
// false, error has the message and args may be half filled; on success error is left as it was.
bool ParseDiveArguments(int argc, char** argv, DiveArguments& args, std::string& error) {
    return Parser(argc, argv, args, error).Run();
}
