#include "ResultsFixture.h"

#include "core/text/StringTable.h"

#include <algorithm>

void FakeHits::Open(const char* path, const std::string& bytes) {
    documentPath = path;
    text = bytes;
    block.buffer = reinterpret_cast<unsigned char*>(text.data());
    block.count = static_cast<int>(text.size());
}

CDocumentReader::LineInfo FakeHits::LineAt(int64_t pos) {
    int line = 1;
    size_t start = 0;
    for (size_t i = 0; i < static_cast<size_t>(pos); ++i) {
        if (text[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return {line, lineText ? text.c_str() + start : nullptr};
}

ResultsTest::ResultsTest()
    : profile(CProfileFile::Open(temp.str() + "/zolvane.INI")), findSpec(profile),
      savedOptions_(Options()), previousResults_(InstallCurrentResults(&list)) {
    list.Create(rows);
}

ResultsTest::~ResultsTest() {
    InstallCurrentResults(previousResults_);
    Options() = savedOptions_;
}

bool ResultsTest::AddFile(const char* path, const std::string& text, int mode) {
    std::string folder(path, std::string(path).rfind('/') + 1);
    if (folder != lastFolder_)
        hits.newFolder = true;
    lastFolder_ = folder;
    hits.Open(path, text);
    return list.AddFileHit(hits, mode);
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
    auto place = std::find(shown.begin(), shown.end(), i);
    ASSERT_NE(place, shown.end()) << "entry " << i << " has no row";
    rows.SetCurSel(static_cast<int>(place - shown.begin()));
}

int ResultsTest::CountBoxes(int messageId) const {
    std::string text = LoadStringText(messageId);
    return static_cast<int>(std::count_if(ports.boxes.begin(), ports.boxes.end(),
                                          [&](const ShownBox& box) { return box.text == text; }));
}
