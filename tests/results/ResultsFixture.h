// A result list with everything it talks to replaced: a document in memory standing for the
// dive, a headless list box, recording ports, a FindSpec of its own and
// options restored after each test.
#pragma once

#include "files/DocumentReader.h"
#include "forms/DiveBoxes.h"
#include "platform/Ports.h"
#include "platform/ProfileFile.h"
#include "results/CFindList.h"
#include "results/HeadlessListBox.h"
#include "results/RowContent.h"
#include "search/FindSpec.h"
#include "search/HitCollector.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// A document searched as a dive searches one: the hit collector over a reader of a file
// the test writes, and the walk's description of the document. The collector's value goes to
// the list as the dive hands it on: shown entries at each step, held ones at the commit.
class FakeHits {
public:
    FakeHits(const TempDir& temp, const FindSpec& findSpec);

    // The document `path` holding `bytes` (one block), searched with the list's settings.
    void Open(const char* path, const std::string& bytes);
    const unsigned char* At(int64_t pos) const { return reader_.Block().buffer + pos; }

    bool AddFile(CFindList& list, int mode = amShow);
    bool AddLine(CFindList& list, int64_t pos, int mode = amShow);
    void Release(int64_t pos) { collector_.ReleaseHeldLine(pos); }
    bool Commit(CFindList& list, int accept);
    // What the collector holds for the list so far.
    const DocumentHits& Value() const { return value_; }

    bool newFolder = false; // the walk enters a new folder with the next document
    FindRecord record;
    bool inArchive = false;
    bool lineBytes = false; // the collector carries the hit lines' bytes
    CDString baseFolder;
    std::string nameChain;
    std::string fileChain;

private:
    bool HandOn(CFindList& list);

    const TempDir& temp_;
    const FindSpec& findSpec_;
    CDocumentReader reader_;
    CHitCollector collector_;
    DocumentHits value_;
    CFindList* list_ = nullptr; // the list the collector hands parts to
    int folderSerial_ = 0;
    int documents_ = 0;
};

// Keys held down for the length of a test.
class FakeKeys : public IKeyState {
public:
    FakeKeys() : scope_(FrontEndPorts{.keys = this}) {}
    bool IsDown(Key key) override { return down.count(key) != 0; }

    std::set<Key> down;

private:
    ScopedPorts scope_;
};

class ResultsTest : public ::testing::Test {
protected:
    ResultsTest();
    ~ResultsTest() override;

    // Adds a file found by the dive (the folder first when it is a new one) and, for each
    // occurrence of `needle` in its text, a line hit.
    bool AddFile(const char* path, const std::string& text = "", int mode = amShow);
    bool AddLine(int64_t pos, int mode = amShow) { return hits.AddLine(list, pos, mode); }
    void AddFileWithHits(const char* path, const std::string& text, const std::string& needle);
    // The standard result set: /a/ with x.txt (hits on lines 1 and 3) and y.txt (line 2),
    // /b/ with z.txt (line 1); entries 0 /a/, 1 x, 2, 3, 4 y, 5, 6 /b/, 7 z, 8.
    void AddStandardSet();
    void SetView(int fDir, int fFile);
    // A new dive: the list empties and the next file starts a folder again.
    void ResetResults();

    std::vector<int> RowEntries() const { return rows.Rows(); }
    std::vector<std::string> RowTexts();
    // Selects the row showing entry i.
    void SelectEntry(int i);
    CListEntryArray& Array() { return list.Array(); }
    CRowContent Content() { return CRowContent(list.Array()); }
    int CountBoxes(int messageId) const;

    TempDir temp;
    CProfileFile& profile;
    FindSpec findSpec;
    FakePorts ports;
    CDiveBoxes boxes; // the running dive's observer, as the desktop program answers it
    HeadlessListBox rows{1000};
    CFindList list{findSpec};
    FakeHits hits{temp, findSpec};

private:
    COptions savedOptions_;
    IResultSink* previousResults_;
    std::string lastFolder_;
};
