// Prints hits in the form of grep while the dive reaches them: PATH:LINE:TEXT with the whole
// line, context lines (PATH-LINE-TEXT) and "--" between groups, or one line per file (-l),
// a count per file (-c), nothing at all (-q). A file that looks binary prints one notice
// instead of its lines. The path is converted once per file.
#pragma once

#include "cli/DocumentLines.h"
#include "cli/InvertedLines.h"
#include "cli/JsonLines.h"
#include "cli/OutputColors.h"
#include "cli/ShownHits.h"

#include <cstdint>
#include <string>
#include <vector>

class COutput;

struct GrepFormat {
    enum class Report { lines, files, counts, nothing, filesWithout };
    // How a hit line is written: whole (grep), each hit on a line of its own (-o), each hit
    // as PATH:LINE:COLUMN:TEXT (--vimgrep), or as rg's JSON messages (--json).
    enum class Style { grep, onlyMatching, vimgrep, json };
    Report report = Report::lines;
    Style style = Style::grep;
    bool invert = false;     // the lines without a hit instead (-v)
    bool column = false;     // the column of the first hit after the line number
    bool byteOffset = false; // the file offset of the line (of the hit with -o)
    int maxCount = 0;        // lines taken from each file at most, 0 for no limit
    bool lineNumbers = true;
    bool paths = true;
    bool nullAfterPath = false; // a NUL byte after the path instead of ':' (-0)
    int before = 0;             // context lines before and after each hit line
    int after = 0;
    bool binaryAsText = false;
    bool raw = false; // CP932 bytes instead of UTF-8
    OutputColors colors;
};

class CGrepPrinter {
public:
    CGrepPrinter(COutput& out, const GrepFormat& format);

    // Paths of the next dive begin with `diveArea` (the folder the dive walks, CP932); they
    // are printed beginning with `shownArea` instead (as the user wrote the area, UTF-8).
    void SetArea(const std::string& diveArea, const std::string& shownArea);

    // A file with hits, or a file listed without lines: its full path (CP932), the
    // descriptor its lines are read through (-1 when it has none) and the encoding they are
    // written in, which they are printed from.
    void BeginFile(const char* path, int fd,
                   DocumentEncoding encoding = DocumentEncoding::ShiftJis);
    // A hit: its line's number and start (-1: found from the hit), the hit's offset and
    // length, in the document's own bytes, and its line's bytes when the dive carried them
    // (the line is then printed from them, else read through the descriptor). Hits come in
    // the order of their offsets; a line is printed once its last hit is known.
    void Hit(int line, int64_t lineStart, int64_t hitPos, int hitLength,
             const CarriedLine& carried = {});
    // Hit lines are printed whole: the dive is to carry their bytes.
    bool PrintsHitLines() const;
    // The file's last words: its context after the last hit, its path or its count.
    void EndFile();
    // A document searched without a hit, for the reports that show those too.
    void SearchedWithoutHits(const char* path, int fd, DocumentEncoding encoding);
    bool WantsDocumentsWithoutHits() const;
    // The end of the run (the JSON summary).
    void FinishRun();
    // The line limit cut the dive short inside the current file.
    void CutShort() { cutShort_ = true; }
    // A document could not be read for its lines (it was named on stderr).
    bool ReadFailed() const { return readFailed_; }
    // Lines or files chosen by -v or -L, which decide the exit status instead of the hits.
    bool SelectsWithoutHits() const;
    bool SelectedAny() const { return selectedAny_; }

private:
    using Mark = HitMark;

    void PrintHitLine();
    void TakeCarried(const CarriedLine& carried, int64_t lineStart, int64_t hitPos);
    void PrintPath();
    void PrintFileName();
    void PrintFileLine();
    void PrintCount();
    void PrintMatch(const LineText& line, const char* bytes, std::size_t length);
    void PrintPrefix(int line, char separator);
    void PrintText(const LineText& text, bool marked);
    void PrintBytes(const LineText& line, const char* bytes, std::size_t length);
    void PrintColored(const std::string& color, const char* bytes, std::size_t length);
    void PrintLine(const LineText& text, int line, char separator, bool marked);
    void PrintEachHit(const LineText& text, int line);
    void PrintJsonLine(const LineText& text, int line, bool match);
    void PrintNumber(int64_t number, char separator);
    void PrintInvertedUpTo(int stop);
    bool TakesMoreLines() const;
    void PrintAfterContext(int upTo);
    void PrintBeforeContext(int line, int64_t lineStart);
    void PrintGroupSeparator(int firstLine);
    bool TakeBinaryNotice();
    void NoteReadError();

    COutput& out_;
    GrepFormat format_;
    CDocumentLines lines_;
    std::string diveArea_;
    std::string shownArea_;
    std::string shownPath_; // the file's path as printed (UTF-8, or CP932 with raw)
    std::string converted_; // a line's text for the terminal
    bool inFile_ = false;
    bool binary_ = false;
    bool binaryNoticed_ = false;
    int hits_ = 0;    // hit lines of the file
    int hitLine_ = 0; // the line whose hits are being gathered, 0 for none
    int64_t hitLineStart_ = 0;
    CarriedLine carried_;      // that line's bytes, when the dive carried them
    std::string carriedBytes_; // kept here: the value that carried them is reused
    std::vector<Mark> marks_;  // the hits on that line
    int lastPrinted_ = 0;      // the file's last printed line, 0 before the first
    int64_t nextStart_ = -1;   // where the line after it begins, -1 when unknown
    int afterLeft_ = 0;        // context lines still owed after the last hit
    bool anyGroup_ = false;    // a context group was printed in this run
    std::vector<int64_t> beforeStarts_;
    bool readFailed_ = false;
    bool fileFailed_ = false;  // this file's failure is reported
    bool cutShort_ = false;    // the line limit ended the dive in this file
    bool withoutHits_ = false; // the file is shown for having no hit
    CShownHits shown_;
    CJsonLines json_;
    CInvertedLines inverted_;
    int selected_ = 0; // lines without a hit taken from the file (-v)
    bool selectedAny_ = false;
    std::vector<Mark> noMarks_;
};
