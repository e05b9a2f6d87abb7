// A result list with everything it talks to replaced: a document in memory standing for the
// dive, a headless list box, recording ports, a FindSpec of its own and
// options restored after each test.
#pragma once

#include "forms/DiveBoxes.h"
#include "platform/Ports.h"
#include "platform/ProfileFile.h"
#include "results/CFindList.h"
#include "results/HeadlessListBox.h"
#include "results/HitSource.h"
#include "results/RowContent.h"
#include "search/FindSpec.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// The dive as the adding operations read it: one document held in memory as one block.
class FakeHits : public IHitSource {
public:
    void Open(const char* path, const std::string& bytes);
    const unsigned char* At(int64_t pos) const { return block.buffer + pos; }

    bool IsNewFolder() const override { return newFolder; }
    void ClearNewFolder() override { newFolder = false; }
    const CDString& DocumentPath() const override { return documentPath; }
    const FindRecord& FoundRecord() const override { return record; }
    bool InArchive() const override { return inArchive; }
    const CDString& BaseFolder() const override { return baseFolder; }
    const char* NameChain() const override { return nameChain.c_str(); }
    const char* FileChain() const override { return fileChain.c_str(); }
    CDocumentReader::LineInfo LineAt(int64_t pos) override;
    const BlockState& Block() const override { return block; }

    bool newFolder = false;
    bool lineText = true; // LineAt answers the line's text
    CDString documentPath;
    FindRecord record;
    bool inArchive = false;
    CDString baseFolder;
    std::string nameChain;
    std::string fileChain;
    std::string text;
    BlockState block;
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
    bool AddLine(int64_t pos, int mode = amShow) {
        return list.AddLineHit(hits, pos, hits.At(pos), mode);
    }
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
    FakeHits hits;

private:
    COptions savedOptions_;
    IResultSink* previousResults_;
    std::string lastFolder_;
};
