#include "cli/DiveArguments.h"

#include "cli/TerminalText.h"
#include "files/DocumentEncoding.h"
#include "files/FileFilter.h"
#include "results/ListEntry.h"

#include <climits>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

// The range of the read buffer the settings accept (iReadSize, in kilobytes).
constexpr int kMaxReadKb = 500;
constexpr int kMaxRepeat = 1000;

const char kUsage[] =
    "Usage: zolvane-dive [options] [KEYWORD]\n"
    "Searches the files below a folder for KEYWORD (Shift-JIS text) and prints what it found.\n"
    "Without a keyword the files that meet the conditions are listed.\n"
    "\n"
    "What and where:\n"
    "  -a, --area DIR        folder to search (default: the current folder)\n"
    "  -t, --types LIST      file-name patterns, e.g. \"*.h;*.c\" (default: *.*)\n"
    "      --subdirs, --no-subdirs    search subfolders too (default: on)\n"
    "      --archives, --no-archives  search inside LZH and ZIP archives (default: on)\n"
    "  -e, --expr            the keyword is an expression with metacharacters\n"
    "  -m, --method NAME     a search method of the settings\n"
    "      --attr TEXT       a search method as its attribute text, e.g. 111001010\n"
    "      --nocase --nowidth --nospace --nolinebreak --word --english\n"
    "                        switch one matching option on over the method\n"
    "      --classes LIST    file classes: sys,hidden,prog,doc,other\n"
    "      --from DATE, --to DATE     modification dates, e.g. 2024-05-01 or \"2024-05-01 "
    "13:30[:15]\"\n"
    "      --max-lines N     stop after N line entries\n"
    "      --read-kb N       read buffer in kilobytes, 1 to 500\n"
    "      --encoding auto|sjis|utf8|eucjp|jis|utf16\n"
    "                        document encoding: found per document (auto), or the one named\n"
    "\n"
    "Output:\n"
    "      --format grep     PATH:LINE:TEXT per line, PATH alone for a file without lines (default)\n"
    "      --format rows     the rows of the result list, indented by level\n"
    "      --view tree|list|path|file   view type of --format rows\n"
    "      --sort name|ext|size|date    sort order of --format rows\n"
    "      --fold paths|files           fold --format rows to folders or to files\n"
    "      --raw             print Shift-JIS bytes instead of UTF-8\n"
    "      --log             print the search log at the end\n"
    "\n"
    "Tag files and settings:\n"
    "      --save FILE.tax   save the results as a tag file\n"
    "      --show FILE.tax   print a tag file instead of diving\n"
    "      --save-settings   write the settings and histories back (never done otherwise)\n"
    "\n"
    "Measuring:\n"
    "      --repeat N        dive N times in one process, as a user repeating the search in\n"
    "                        the program would: archive member lists and the extracted\n"
    "                        copies kept by optFTRemain 1 stay between the dives; only the\n"
    "                        last dive's results are printed\n"
    "      --times           print each dive's wall time to stderr\n"
    "\n"
    "  -h, --help            this text\n"
    "\n"
    "Exit status: 0 something was found, 1 nothing was found, 2 an error.\n";

class Parser {
public:
    Parser(int argc, char** argv, DiveArguments& args, std::string& error)
        : argc_(argc), argv_(argv), args_(args), error_(error) {}

    bool Run();

private:
    using Handler = std::function<bool(const std::string&)>;

    bool Fail(const std::string& text) {
        error_ = text;
        return false;
    }
    bool TakeOption(const std::string& arg, int& i);
    bool Value(const std::string& name, std::optional<std::string> inlineValue, int& i, std::string& value);
    bool Positional(const std::string& arg);
    bool Text(const std::string& name, const std::string& utf8, std::string& cp932, bool isPath);
    bool Number(const std::string& name, const std::string& text, int most, int& value);
    bool Area(const std::string& text);
    bool FilePath(const std::string& name, const std::string& text, std::string& path);
    bool Classes(const std::string& text);
    bool Date(const std::string& name, const std::string& text, bool end, std::optional<int32_t>& time);

    int argc_;
    char** argv_;
    DiveArguments& args_;
    std::string& error_;
    bool keywordSeen_ = false;
};

bool Parser::Run() {
    bool optionsEnd = false;
    for (int i = 1; i < argc_; ++i) {
        std::string arg = argv_[i];
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
            if (!TakeOption(arg, i))
                return false;
        } else if (!Positional(arg)) {
            return false;
        }
    }
    if (args_.area.empty() && !Area("."))
        return false;
    if (args_.show && (keywordSeen_ || args_.save))
        return Fail("--show prints a tag file; it takes no keyword and no --save");
    if (args_.show && (args_.repeat != 1 || args_.times))
        return Fail("--show prints a tag file; --repeat and --times measure dives");
    return true;
}

bool Parser::Positional(const std::string& arg) {
    if (keywordSeen_)
        return Fail("only one keyword may be given (quote a keyword with spaces): " + arg);
    keywordSeen_ = true;
    return Text("the keyword", arg, args_.keyword, false);
}

bool Parser::TakeOption(const std::string& arg, int& i) {
    std::string name = arg;
    std::optional<std::string> inlineValue;
    if (std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
        name = arg.substr(0, eq);
        inlineValue = arg.substr(eq + 1);
    }
    const std::map<std::string, bool*> flags = {
        {"--subdirs", nullptr}, {"--no-subdirs", nullptr}, {"--archives", nullptr},
        {"--no-archives", nullptr}, {"-e", &args_.expression}, {"--expr", &args_.expression},
        {"--nocase", &args_.noCase}, {"--nowidth", &args_.noWidth}, {"--nospace", &args_.noSpace},
        {"--nolinebreak", &args_.noLineBreak}, {"--word", &args_.word}, {"--english", &args_.english},
        {"--raw", &args_.raw}, {"--log", &args_.log}, {"--save-settings", &args_.saveSettings},
        {"--times", &args_.times},
        {"-h", &args_.help}, {"--help", &args_.help},
    };
    if (auto flag = flags.find(name); flag != flags.end()) {
        if (inlineValue)
            return Fail(name + " takes no value");
        if (name == "--subdirs" || name == "--no-subdirs")
            args_.subfolders = name == "--subdirs";
        else if (name == "--archives" || name == "--no-archives")
            args_.archives = name == "--archives";
        else
            *flag->second = true;
        return true;
    }

    const std::map<std::string, Handler> valued = {
        {"--area", [&](const std::string& v) { return Area(v); }},
        {"--types", [&](const std::string& v) { return Text("the file types", v, args_.types, false); }},
        {"--method", [&](const std::string& v) { return Text("the method", v, args_.method.emplace(), false); }},
        {"--attr", [&](const std::string& v) {
             if (v.size() < 9)
                 return Fail("--attr needs nine flag characters, then the characters to skip");
             return Text("the attribute text", v, args_.methodAttr.emplace(), false);
         }},
        {"--classes", [&](const std::string& v) { return Classes(v); }},
        {"--from", [&](const std::string& v) { return Date("--from", v, false, args_.fromTime); }},
        {"--to", [&](const std::string& v) { return Date("--to", v, true, args_.toTime); }},
        {"--max-lines", [&](const std::string& v) { return Number("--max-lines", v, INT_MAX, args_.maxLines.emplace()); }},
        {"--read-kb", [&](const std::string& v) { return Number("--read-kb", v, kMaxReadKb, args_.readKb.emplace()); }},
        {"--repeat", [&](const std::string& v) { return Number("--repeat", v, kMaxRepeat, args_.repeat); }},
        {"--encoding", [&](const std::string& v) {
             const std::map<std::string, int> choices = {{"auto", ecAuto}, {"sjis", ecShiftJis},
                 {"utf8", ecUtf8}, {"eucjp", ecEucJp}, {"jis", ecJis}, {"utf16", ecUtf16}};
             auto found = choices.find(v);
             if (found == choices.end())
                 return Fail("--encoding is auto, sjis, utf8, eucjp, jis or utf16, not " + v);
             args_.encoding = found->second;
             return true;
         }},
        {"--format", [&](const std::string& v) {
             if (v != "grep" && v != "rows")
                 return Fail("--format is grep or rows, not " + v);
             args_.format = v == "grep" ? DiveArguments::Format::grep : DiveArguments::Format::rows;
             return true;
         }},
        {"--view", [&](const std::string& v) {
             const std::map<std::string, DiveArguments::View> views = {
                 {"tree", DiveArguments::View::tree}, {"list", DiveArguments::View::list},
                 {"path", DiveArguments::View::path}, {"file", DiveArguments::View::file}};
             auto found = views.find(v);
             if (found == views.end())
                 return Fail("--view is tree, list, path or file, not " + v);
             args_.view = found->second;
             return true;
         }},
        {"--sort", [&](const std::string& v) {
             const std::map<std::string, int> sorts = {{"name", smName}, {"ext", smExt}, {"size", smSize}, {"date", smDate}};
             auto found = sorts.find(v);
             if (found == sorts.end())
                 return Fail("--sort is name, ext, size or date, not " + v);
             args_.sort = found->second;
             return true;
         }},
        {"--fold", [&](const std::string& v) {
             if (v != "paths" && v != "files")
                 return Fail("--fold is paths or files, not " + v);
             args_.foldPaths = v == "paths";
             return true;
         }},
        {"--save", [&](const std::string& v) { return FilePath("--save", v, args_.save.emplace()); }},
        {"--show", [&](const std::string& v) { return FilePath("--show", v, args_.show.emplace()); }},
    };
    const std::map<std::string, std::string> shortNames = {
        {"-a", "--area"}, {"-t", "--types"}, {"-m", "--method"}};
    if (auto shortName = shortNames.find(name); shortName != shortNames.end())
        name = shortName->second;
    auto handler = valued.find(name);
    if (handler == valued.end())
        return Fail("unknown option " + arg);
    std::string value;
    return Value(name, inlineValue, i, value) && handler->second(value);
}

bool Parser::Value(const std::string& name, std::optional<std::string> inlineValue, int& i, std::string& value) {
    if (inlineValue) {
        value = *inlineValue;
        return true;
    }
    if (i + 1 >= argc_)
        return Fail(name + " needs a value");
    value = argv_[++i];
    return true;
}

bool Parser::Text(const std::string& name, const std::string& utf8, std::string& cp932, bool isPath) {
    if (!ArgumentToCp932(utf8, cp932, isPath))
        return Fail(name + " holds characters Shift-JIS cannot write: " + utf8);
    return true;
}

bool Parser::Number(const std::string& name, const std::string& text, int most, int& value) {
    char* end = nullptr;
    long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || number < 1 || number > most)
        return Fail(name + " needs a number from 1 to " + std::to_string(most) + ", not " + text);
    value = static_cast<int>(number);
    return true;
}

// The dive walks an absolute folder path that ends with its separator.
bool Parser::Area(const std::string& text) {
    std::error_code ec;
    fs::path folder = fs::absolute(fs::path(text), ec).lexically_normal();
    if (ec)
        return Fail("cannot make an absolute path of " + text + ": " + ec.message());
    std::string path = folder.string();
    if (path.empty() || path.back() != '/')
        path += '/';
    return Text("--area", path, args_.area, true);
}

// The dive changes the current folder when it ends, so a relative name is taken now.
bool Parser::FilePath(const std::string& name, const std::string& text, std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(text), ec);
    if (ec || text.empty())
        return Fail(name + " needs a file name");
    return Text(name, absolute.lexically_normal().string(), path, true);
}

bool Parser::Classes(const std::string& text) {
    const std::map<std::string, int> classes = {{"sys", FileClass::System}, {"hidden", FileClass::Hidden},
        {"prog", FileClass::Program}, {"doc", FileClass::Document}, {"other", FileClass::Other}};
    int mask = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!name.empty()) {
            auto found = classes.find(name);
            if (found == classes.end())
                return Fail("--classes takes sys, hidden, prog, doc and other, not " + name);
            mask |= found->second;
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    args_.classMask = mask;
    return true;
}

bool ExistingDate(int year, int month, int day) {
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1])
        return false;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day <= 28 || leap;
}

// Scans numbers the way the file conditions dialog reads its fields: digits build a number,
// any other character moves on to the next one. A date and an optional time, split at the
// first space or 'T'; a missing time is 00:00:00 for a start and 23:59:59 for an end (the
// whole day). A date or time that does not exist is refused rather than rolled over.
bool Parser::Date(const std::string& name, const std::string& text, bool end, std::optional<int32_t>& time) {
    std::size_t split = text.find_first_of(" T");
    std::string datePart = text.substr(0, split);
    std::string timePart = split == std::string::npos ? std::string() : text.substr(split + 1);
    auto scan = [](const std::string& part, int* numbers, int count) {
        int n = 0;
        bool any = false;
        for (char c : part) {
            if (c >= '0' && c <= '9') {
                if (n < count && numbers[n] < 100000) // beyond any field; stays refused
                    numbers[n] = numbers[n] * 10 + (c - '0');
                any = true;
            } else if (++n >= count) {
                break;
            }
        }
        return any;
    };
    int date[3] = {0, 0, 0};
    int clock[3] = {end ? 23 : 0, end ? 59 : 0, end ? 59 : 0};
    if (!scan(datePart, date, 3))
        return Fail(name + " needs a date such as 2024-05-01, not " + text);
    if (!timePart.empty()) {
        clock[0] = clock[1] = clock[2] = 0;
        scan(timePart, clock, 3);
    }
    if (date[0] < 100)
        date[0] += date[0] < 70 ? 2000 : 1900;
    if (!ExistingDate(date[0], date[1], date[2]) || clock[0] > 23 || clock[1] > 59 || clock[2] > 59)
        return Fail(name + " needs a date and time that exist, such as 2024-05-01 13:30:15, not " +
                    text);
    std::tm local = {};
    local.tm_year = date[0] - 1900;
    local.tm_mon = date[1] - 1;
    local.tm_mday = date[2];
    local.tm_hour = clock[0];
    local.tm_min = clock[1];
    local.tm_sec = clock[2];
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) || seconds < 0 || seconds > INT32_MAX)
        return Fail(name + " is outside the dates a file can carry: " + text);
    time = static_cast<int32_t>(seconds);
    return true;
}

} // namespace

bool ParseDiveArguments(int argc, char** argv, DiveArguments& args, std::string& error) {
    return Parser(argc, argv, args, error).Run();
}

const char* DiveUsage() { return kUsage; }
