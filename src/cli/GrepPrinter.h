// Prints hits in the form of grep while the dive reaches them: PATH:LINE:TEXT with the whole
// line, context lines (PATH-LINE-TEXT) and "--" between groups, or one line per file (-l),
// a count per file (-c), nothing at all (-q). A file that looks binary prints one notice
// instead of its lines. The path is converted once per file.
#pragma once

#include "cli/DocumentLines.h"
#include "cli/OutputColors.h"

#include <cstdint>
#include <string>
#include <vector>

class COutput;

struct GrepFormat {
    enum class Report { lines, files, counts, nothing };
    Report report = Report::lines;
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

    // A file with hits, or a file listed without lines: its full path (CP932) and the
    // descriptor its lines are read through (-1 when it has none). A document read in
    // another encoding than Shift-JIS (`converted`) is not read again: its hit lines are the
    // CP932 texts the dive gives with the hits, and it has no context lines.
    void BeginFile(const char* path, int fd, bool converted = false);
    // A hit: its line's number and start, the hit's offset and length, and for a converted
    // document the line's text from its start. Hits come in the order of their offsets; a
    // line is printed once its last hit is known.
    void Hit(int line, int64_t lineStart, int64_t hitPos, int hitLength,
             const char* lineText = nullptr);
    // The file's last words: its context after the last hit, its path or its count.
    void EndFile();
    // A document could not be read for its lines (it was named on stderr).
    bool ReadFailed() const { return readFailed_; }

private:
    void PrintConvertedLine(int line);

    struct Mark {
        int64_t start;
        int64_t end;
    };

    void PrintHitLine();
    void PrintPath();
    void PrintFileName();
    void PrintFileLine();
    void PrintCount();
    void PrintMatch(const char* bytes, std::size_t length);
    void PrintPrefix(int line, char separator);
    void PrintText(const LineText& text, bool marked);
    void PrintBytes(const char* bytes, std::size_t length);
    void PrintColored(const std::string& color, const char* bytes, std::size_t length);
    void PrintLine(const LineText& text, int line, char separator, bool marked);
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
    bool otherEncoding_ = false; // the document was read in another encoding
    std::string convertedLine_;  // the CP932 text of the hit line of a converted document
    std::vector<Mark> marks_;    // the hits on that line
    int lastPrinted_ = 0;        // the file's last printed line, 0 before the first
    int64_t nextStart_ = -1;     // where the line after it begins, -1 when unknown
    int afterLeft_ = 0;          // context lines still owed after the last hit
    bool anyGroup_ = false;      // a context group was printed in this run
    std::vector<int64_t> beforeStarts_;
    bool readFailed_ = false;
    bool fileFailed_ = false; // this file's failure is reported
};
