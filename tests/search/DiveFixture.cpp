/*
 * Runs a whole dive for a test and turns what it leaves behind into plain strings and counts.
 * Dive() fills the find settings, prepares them and then the dive, and runs it; the log, the list
 * and the shown boxes can be read afterwards. The constructor saves the global options and the
 * current result sink, and the destructor puts them back.
 */
#include "DiveFixture.h"

#include "search/DiveContext.h"
#include "search/DiveIdle.h"

#include <new>

void DivePorts::SetPaneText(const char* text, int pane) {
    FakePorts::SetPaneText(text, pane);
    if (pane == 0 && onStatus)
        onStatus(text);
}

int DivePorts::Show(const char* text, int type) {
    int answer = FakePorts::Show(text, type);
    if (onBox)
        onBox();
    return answer;
}

int FaultyDive::ReadBlock() {
    // Counting starts at 1, so a failingRead of 0 never matches. The count runs on over documents
    // and dives: 3 fails the third read this object makes.
    if (++reads_ == failingRead) {
        search.CloseFile(); // as the reader does when a read fails
        return -1;
    }
    return CDive::ReadBlock();
}

bool FaultyDive::HandOver(const DocumentHits& hits) {
    // Only a value that brings the file's entry fails; later parts of the same file pass.
    if (memoryOut && hits.fileEntry)
        throw std::bad_alloc();
    return CDive::HandOver(hits);
}

DiveTest::DiveTest()
    : profile(CProfileFile::Open(settings.str() + "/zolvane.INI")), findSpec(profile),
      savedOptions_(Options()) {
    list.Create(rows);
    previousResults_ = InstallCurrentResults(nullptr);
    dive.PointAt(list);
}

DiveTest::~DiveTest() {
    InstallCurrentResults(previousResults_);
    Options() = savedOptions_;
}

bool DiveTest::Dive(const char* keyword, const char* types, bool subfolders, bool archives) {
    findSpec.strKeyword = keyword;
    findSpec.strFileType = types;
    findSpec.strArea = AreaPath().c_str();
    findSpec.fSubDir = subfolders;
    findSpec.fArc = archives;
    EXPECT_EQ(findSpec.PrepareSpec(), 1);
    // The token outlives a dive, so a stop left from an earlier one would otherwise still be
    // requested here.
    stop.Reset();
    EXPECT_TRUE(dive.Prepare(findSpec.preparedArea.path, findSpec.preparedTypes.GetText(),
                             findSpec.fSubDir, findSpec.fArc));
    outcome = RunDive(dive, holder, compiled, DiveContext{stop, Options(), *observer});
    return outcome.Completed();
}

std::vector<std::string> DiveTest::LogLines() const {
    std::vector<std::string> lines;
    std::string text = list.log.strLog.c_str();
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Steps over the CR LF, so a log of two ended lines gives two entries and no empty third.
        // After a last line without CR LF, start lies past the end and the loop stops too.
        start = end + 2;
    }
    return lines;
}

std::string DiveTest::EndLine(int id, int paths, int files, int lines) {
    return std::string(" ") + LoadStringText(id) + ": " + std::to_string(paths) + " paths - " +
           std::to_string(files) + " files - " + std::to_string(lines) + " lines Found";
}

std::vector<std::string> DiveTest::Entries() const {
    std::vector<std::string> entries;
    CListEntryArray& array = list.Array();
    for (int i = 0; i < array.GetSize(); ++i) {
        const ListEntry& entry = array[i];
        if (array.IsFolder(i))
            entries.push_back(std::string("D ") + entry.pFile->path.c_str());
        else if (array.IsLine(i))
            entries.push_back("L " + std::to_string(entry.nLineOrOpen) + " " +
                              entry.pText->c_str());
        else
            entries.push_back(std::string("F ") + entry.pFile->path.c_str());
    }
    return entries;
}

int DiveTest::CountBoxes(int id) const {
    int n = 0;
    for (const ShownBox& box : ports.boxes)
        n += box.text.rfind(LoadStringText(id), 0) == 0;
    return n;
}
