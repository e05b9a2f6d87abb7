/*
 * Turns parsed command-line arguments into the option values and find settings a dive runs with.
 * ApplyOptions and CRunOverrides both change the options record, the first to stay, the second
 * until its destructor puts the old values back. FillSpec writes the find settings of one area,
 * builds its path selection and last checks the file conditions, where a refusal comes back as
 * false with a message. View, read size, encoding, thread and class arguments that were not given
 * leave their settings as they were.
 */
#include "cli/DiveSetup.h"

#include "cli/CliMessages.h"
#include "cli/DiveArguments.h"
#include "cli/TerminalText.h"
#include "core/text/StringTable.h"
#include "files/CDFile.h"
#include "files/FileFilter.h"
#include "files/PathSelection.h"
#include "files/archives/ArchiveTypes.h"
#include "search/FindSpec.h"
#include "settings/Options.h"

#include <climits>
#include <ctime>

namespace {

std::string Problem(const std::string& subject, int id) {
    return subject + ": " + CliStringText(id);
}

// The mask decides all five flags, so a class it lacks is switched off even when the settings had
// it on.
void SetClasses(FileConditions& cond, int mask) {
    cond.fSysFile = (mask & FileClass::System) != 0;
    cond.fHideFile = (mask & FileClass::Hidden) != 0;
    cond.fProgFile = (mask & FileClass::Program) != 0;
    cond.fDocFile = (mask & FileClass::Document) != 0;
    cond.fOtherFile = (mask & FileClass::Other) != 0;
}

// The checks of the file conditions dialog. A start alone reaches up to any later date.
bool ApplyConditions(FileConditions& cond, const DiveArguments& args, std::string& problem) {
    if (args.classMask)
        SetClasses(cond, *args.classMask);
    // Tested after the mask is applied, so settings that already select no class are refused too,
    // even without --classes.
    if (cond.GetClassMask() == 0) {
        problem = Problem("--classes", IDS_NO_FILE_CLASS);
        return false;
    }
    // With neither date given, the date condition already in cond stays in force.
    if (!args.fromTime && !args.toTime)
        return true;
    if (!args.fromTime) {
        problem = Problem("--to", IDS_ENTER_DATE);
        return false;
    }
    if (*args.fromTime > std::time(nullptr)) {
        problem = Problem("--from", IDS_START_TIME_FUTURE);
        return false;
    }
    cond.nDateCond = FileConditions::dcRange;
    cond.startTime = *args.fromTime;
    cond.endTime = args.toTime ? *args.toTime : INT32_MAX;
    return true;
}

// The globs, ignore files and depth of the command line for one area; a file given as the
// area is the only file its dive takes.
std::shared_ptr<const IPathSelection> SelectionFor(const DiveArguments& args,
                                                   const DiveArea& area) {
    CPathSelection::Rules rules;
    rules.onlyFile = area.fileName; // a file named is searched whatever the globs say
    // For a named file the ignore files and the depth limit are left out along with the globs.
    if (rules.onlyFile.empty()) {
        for (const DiveArguments::NameGlob& glob : args.nameGlobs)
            rules.files.push_back({CGlob(glob.glob), glob.include});
        for (const std::string& glob : args.excludeFolders)
            rules.excludeFolders.emplace_back(glob);
        rules.ignoreFiles = args.ignoreFiles;
        rules.maxDepth = args.maxDepth;
    }
    auto selection = std::make_shared<CPathSelection>(area.folder, std::move(rules));
    // A selection that would drop nothing is handed on as null.
    return selection->KeepsAll() ? nullptr : selection;
}

bool IsArchiveName(const std::string& name) {
    CDFile file(name.c_str());
    return IsArchiveExtension(file.GetExtension());
}

} // namespace

// The command line has no line limit of its own: --max-lines is counted as lines are
// printed. Line numbers are what grep format prints.
CRunOverrides::CRunOverrides(COptions& options, FindSpec& findSpec, const DiveArguments& args)
    : options_(options), findSpec_(findSpec), maxLines_(options.iMaxLines),
      countLines_(findSpec.fCountLines) {
    // The old values were saved in the initializer list, before this line overwrites one of them.
    options.iMaxLines = INT_MAX;
    if (args.format == DiveArguments::Format::grep)
        findSpec.fCountLines = 1;
}

// Both values go back whether or not grep format changed the second, so the two referenced objects
// must outlive this one.
CRunOverrides::~CRunOverrides() {
    options_.iMaxLines = maxLines_;
    findSpec_.fCountLines = countLines_;
}

void ApplyOptions(COptions& options, const DiveArguments& args) {
    if (args.view) {
        using View = DiveArguments::View;
        // Tree sets both flags, path only fDir and file only fFile.
        options.fDir = *args.view == View::tree || *args.view == View::path;
        options.fFile = *args.view == View::tree || *args.view == View::file;
    }
    // The argument counts kilobytes and the option bytes: 64 becomes 65536.
    if (args.readKb)
        options.iReadSize = *args.readKb * 1024;
    if (args.encoding)
        options.optEncoding = *args.encoding;
    if (args.threads)
        options.iThreads = *args.threads;
}

bool FillSpec(FindSpec& findSpec, const DiveArguments& args, const DiveArea& area,
              std::string& problem) {
    bool oneFile = !area.fileName.empty();
    findSpec.strKeyword = args.keyword.c_str();
    findSpec.strUnicodeKeyword = args.unicodeKeyword;
    // A single file is found by using its own name as the file type within its folder.
    findSpec.strFileType = oneFile ? area.fileName.c_str() : args.types.c_str();
    findSpec.strArea = area.folder.c_str();
    findSpec.fSubDir = args.subfolders && !oneFile;
    findSpec.fArc = args.archives && (!oneFile || IsArchiveName(area.fileName));
    findSpec.pathSelection = SelectionFor(args, area);
    findSpec.fMetaChars = args.expression;
    // The fields above are written before this check, so after false findSpec already holds this
    // area's values.
    return ApplyConditions(findSpec.fileCond, args, problem);
}
