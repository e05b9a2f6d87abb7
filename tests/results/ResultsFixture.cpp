/*
 * Feeds a result list as a dive would, from documents the test holds in memory. Opening a document
 * writes its bytes to a file, aims reader and collector at it and fills in its description. The
 * add calls then pass hits through the collector, which hands shown ones to the list, while held
 * ones wait for the commit. A document must therefore be open before a hit is added. The test
 * fixture wraps this for one list and swaps global results and options for the length of a test.
 */
#include "ResultsFixture.h"

#include "core/text/StringTable.h"

#include <algorithm>
#include <stdexcept>

FakeHits::FakeHits(const TempDir& temp, const FindSpec& findSpec)
    : temp_(temp), findSpec_(findSpec), collector_(reader_, [] { return false; }) {
    // The part taker reads list_ when it runs, not here, so each call that can hand on a part
    // stores its list first.
    reader_.AllocateBuffer(64 * 1024);
    collector_.SetPartBytes(0); // every shown hit reaches the list at once
    collector_.SetPartTaker([this](DocumentHits& part) { return list_->TakeDocument(part); });
}

// The list sees `path`, while the bytes lie in document1.txt, document2.txt and so on, so a test
// path need not exist on disk.
void FakeHits::Open(const char* path, const std::string& bytes) {
    std::string document = "document" + std::to_string(++documents_) + ".txt";
    temp_.Write(document, bytes);
    reader_.Close();
    reader_.File().SetPath((temp_.str() + "/" + document).c_str());
    if (!reader_.Open(CFile::modeRead))
        throw std::runtime_error("the test document does not open");
    bool countLines = findSpec_.fCountLines == 1;
    bool lineText = findSpec_.fLineText != 0;
    reader_.SetLineOptions(countLines, lineText, Options().iMaxLineText);
    collector_.SetTexts({countLines, lineText, Options().iMaxLineText, lineBytes});
    // At() points into this block, so it has to be read before a line hit is added.
    reader_.ReadBlock();
    collector_.Start(value_);
    // The flag serves one document: it raises the serial once and is then cleared, so the
    // documents after it stay in the same folder.
    if (newFolder)
        ++folderSerial_;
    newFolder = false;
    value_.file.folderSerial = folderSerial_;
    if (inArchive)
        value_.file.SetMember(baseFolder, nameChain.c_str(), fileChain.c_str(), path);
    else
        value_.file.SetFile(path);
    value_.file.record = record;
}

bool FakeHits::HandOn(CFindList& list) {
    list_ = &list;
    return collector_.HandOnPart();
}

bool FakeHits::AddFile(CFindList& list, int mode) {
    list_ = &list;
    collector_.AddFileHit(mode);
    // A held file hit reports success without touching the list; it stays in the collector until
    // Commit.
    return mode != amShow || HandOn(list);
}

bool FakeHits::AddLine(CFindList& list, int64_t pos, int mode) {
    list_ = &list;
    // Every hit counts as one byte long, whatever the needle's length.
    collector_.NoteHitLength(1);
    return collector_.AddLineHit(pos, At(pos), mode);
}

bool FakeHits::Commit(CFindList& list, int accept) {
    collector_.CommitPending(accept);
    collector_.Finish();
    return list.TakeDocument(value_);
}

ResultsTest::ResultsTest()
    : profile(CProfileFile::Open(temp.str() + "/zolvane.INI")), findSpec(profile),
      savedOptions_(Options()), previousResults_(InstallCurrentResults(&list)) {
    list.Create(rows);
}

ResultsTest::~ResultsTest() {
    // The global sink must stop pointing at `list` before the members are destroyed.
    InstallCurrentResults(previousResults_);
    Options() = savedOptions_;
}

bool ResultsTest::AddFile(const char* path, const std::string& text, int mode) {
    // For "/a/x.txt" the last slash is at 2, so three characters, "/a/", are the folder.
    std::string folder(path, std::string(path).rfind('/') + 1);
    if (folder != lastFolder_)
        hits.newFolder = true;
    lastFolder_ = folder;
    hits.Open(path, text);
    return hits.AddFile(list, mode);
}

void ResultsTest::AddFileWithHits(const char* path, const std::string& text,
                                  const std::string& needle) {
    ASSERT_TRUE(AddFile(path, text));
    for (size_t pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1))
        ASSERT_TRUE(AddLine(static_cast<int64_t>(pos)));
}

void ResultsTest::AddStandardSet() {
    AddFileWithHits("/a/x.txt", "one hit\ntwo\nhit three\n", "hit");
    AddFileWithHits("/a/y.txt", "no\nhit\n", "hit");
    AddFileWithHits("/b/z.txt", "hit", "hit");
}

void ResultsTest::SetView(int fDir, int fFile) {
    Options().fDir = fDir;
    Options().fFile = fFile;
    list.RebuildRows();
}

void ResultsTest::ResetResults() {
    list.ResetResults();
    // Without this, a first file in the folder last used would get no folder entry.
    lastFolder_.clear();
}

std::vector<std::string> ResultsTest::RowTexts() {
    std::vector<std::string> texts;
    for (int entry : rows.Rows())
        texts.emplace_back(Content().GetLineText(entry, nullptr).c_str());
    return texts;
}

void ResultsTest::SelectEntry(int i) {
    const std::vector<int>& shown = rows.Rows();
    // Turns an entry index into a row index: with rows 2, 3, 5, 8, entry 5 is row 2.
    auto place = std::find(shown.begin(), shown.end(), i);
    ASSERT_NE(place, shown.end()) << "entry " << i << " has no row";
    rows.SetCurSel(static_cast<int>(place - shown.begin()));
}

int ResultsTest::CountBoxes(int messageId) const {
    std::string text = LoadStringText(messageId);
    return static_cast<int>(std::count_if(ports.boxes.begin(), ports.boxes.end(),
                                          [&](const ShownBox& box) { return box.text == text; }));
}
