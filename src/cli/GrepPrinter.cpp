/*
 * Prints the results of a dive as grep-like lines, counts, file names or JSON. For each file
 * BeginFile resets the state, Hit gathers the hits of one line in marks_, and that line is printed
 * only when a hit on another line or EndFile arrives. Hits must therefore come in line order, and
 * EndFile must follow the last file or its final line is lost. lastPrinted_ and nextStart_, set by
 * PrintLine, tie context lines and group separators to what was already printed. With -v the hit
 * lines are skipped and the lines between them are printed instead.
 */
#include "cli/GrepPrinter.h"

#include "cli/CliMessages.h"
#include "cli/LineToTerminal.h"
#include "cli/Output.h"
#include "cli/TerminalText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// Hits beyond this many on one line are still printed, just not marked.
constexpr std::size_t kMarksPerLine = 64;

} // namespace

CGrepPrinter::CGrepPrinter(COutput& out, const GrepFormat& format)
    : out_(out), format_(format), json_(out) {
    // A negative count would turn into a huge size in the cast, hence the max.
    beforeStarts_.reserve(static_cast<std::size_t>(std::max(format.before, 0)));
    marks_.reserve(kMarksPerLine);
}

// Counts from the next BeginFile on; a file still open keeps the path it was given.
void CGrepPrinter::SetArea(const std::string& diveArea, const std::string& shownArea) {
    diveArea_ = diveArea;
    shownArea_ = shownArea;
}

void CGrepPrinter::BeginFile(const char* path, int fd, DocumentEncoding encoding) {
    if (inFile_)
        EndFile();
    inFile_ = true;
    // The flags and counters here belong to one file. anyGroup_, selectedAny_ and readFailed_ are
    // left alone because they span the run.
    binary_ = binaryNoticed_ = fileFailed_ = cutShort_ = withoutHits_ = false;
    hits_ = hitLine_ = lastPrinted_ = afterLeft_ = selected_ = 0;
    nextStart_ = -1;
    // The dive's area at the front of the path is replaced by the shown one: with areas "/tmp/a/"
    // and "a/", "/tmp/a/b.txt" becomes "a/b.txt". A path that does not begin with the dive's area
    // is kept whole after the shown one.
    const char* rest = path;
    if (std::strncmp(path, diveArea_.c_str(), diveArea_.size()) == 0)
        rest += diveArea_.size();
    if (format_.raw) {
        shownPath_ = shownArea_ + rest;
    } else {
        ToTerminal(rest, std::strlen(rest), shownPath_);
        shownPath_.insert(0, shownArea_);
    }
    // Counts and file lists without -v never read lines, so no descriptor is duplicated for them.
    bool needLines = format_.report == GrepFormat::Report::lines || format_.invert;
    if (needLines && fd >= 0 && !lines_.Attach(fd, encoding))
        NoteReadError();
    if (format_.invert && lines_.Attached())
        inverted_.Start(lines_.Size());
    // The name can go out before any hit is reported, since this report does not ask for documents
    // without hits.
    if (format_.report == GrepFormat::Report::files && !format_.invert) {
        PrintFileLine();
    }
}

void CGrepPrinter::SearchedWithoutHits(const char* path, int fd, DocumentEncoding encoding) {
    BeginFile(path, fd, encoding);
    // Set after BeginFile, which clears it. The file stays open, and its output follows in
    // EndFile.
    withoutHits_ = true;
}

bool CGrepPrinter::WantsDocumentsWithoutHits() const {
    return SelectsWithoutHits();
}

// With -v a document without hits gives all its lines, and the list of files without hits consists
// of such documents.
bool CGrepPrinter::SelectsWithoutHits() const {
    return format_.invert || format_.report == GrepFormat::Report::filesWithout;
}

// Does not end an open file, so EndFile has to come first for that file's record to precede the
// summary.
void CGrepPrinter::FinishRun() {
    if (format_.style == GrepFormat::Style::json)
        json_.Summary();
}

// -m counts the lines a file gives: its hit lines, or with -v the lines without a hit.
bool CGrepPrinter::TakesMoreLines() const {
    // A maxCount of 0 means no limit; with 2, lines are taken at counts 0 and 1 and refused at 2.
    return format_.maxCount == 0 || (format_.invert ? selected_ : hits_) < format_.maxCount;
}

bool CGrepPrinter::PrintsHitLines() const {
    return format_.report == GrepFormat::Report::lines && !format_.invert;
}

void CGrepPrinter::Hit(int line, int64_t lineStart, int64_t hitPos, int hitLength,
                       const CarriedLine& carried) {
    // A further hit on the gathered line only adds a mark, so hits_ counts lines and not hits.
    if (line == hitLine_) {
        if (marks_.size() < kMarksPerLine)
            marks_.push_back({hitPos, hitPos + hitLength});
        return;
    }
    // The line gathered before the limit was reached stays pending, can still gain marks, and is
    // printed by EndFile. With -v hits go on being taken, because they tell which lines to leave
    // out.
    if (!format_.invert && !TakesMoreLines())
        return;
    ++hits_;
    // The previous line has to be printed before its number, start, marks and carried bytes are
    // replaced below.
    if (format_.report == GrepFormat::Report::lines || format_.invert)
        PrintHitLine();
    hitLine_ = line;
    TakeCarried(carried, lineStart, hitPos);
    // A negative lineStart means the start is not known: it comes from the carried line if that
    // was accepted, else from a search back through the file. TakeCarried must run first for this
    // choice.
    if (lineStart >= 0 || !lines_.Attached())
        hitLineStart_ = lineStart;
    else
        hitLineStart_ = carried_.bytes ? carried_.start : lines_.LineStartOf(hitPos);
    marks_.clear();
    marks_.push_back({hitPos, hitPos + hitLength});
}

void CGrepPrinter::EndFile() {
    if (!inFile_)
        return;
    inFile_ = false;
    // No later hit will push out the last gathered line, so it is printed here. With -v this
    // prints the lines before that hit and steps over it, and the next call takes the rest of the
    // document.
    PrintHitLine();
    if (format_.invert)
        PrintInvertedUpTo(INT32_MAX);
    switch (format_.report) {
    case GrepFormat::Report::lines:
        PrintAfterContext(INT32_MAX);
        // A file without lines is one listed by a dive without keyword.
        if (hits_ == 0 && !withoutHits_ && !cutShort_ && !format_.invert)
            PrintFileLine();
        break;
    case GrepFormat::Report::counts:
        PrintCount();
        break;
    case GrepFormat::Report::files:
        // With -v a file is listed when at least one of its lines has no hit, which is known only
        // now.
        if (format_.invert && selected_ > 0)
            PrintFileLine();
        break;
    case GrepFormat::Report::filesWithout:
        if (hits_ == 0 && !cutShort_) {
            PrintFileLine();
            // No hit and no printed line marks this file as selected, so it is noted here.
            selectedAny_ = true;
        }
        break;
    default:
        break;
    }
    if (format_.style == GrepFormat::Style::json)
        json_.EndFile(shownPath_);
    // Comes last because the context and -v lines above are still read through this descriptor.
    lines_.Detach();
}

// A carried line serves when it is the line the printer would read: one that begins where
// the hit's line is known to begin, or for a hit found without it, where the search back from
// the hit finds its start.
void CGrepPrinter::TakeCarried(const CarriedLine& carried, int64_t lineStart, int64_t hitPos) {
    carried_ = {};
    if (!carried.bytes || !PrintsHitLines() || !lines_.Attached())
        return;
    bool serves = lineStart >= 0
                      ? carried.start == lineStart
                      : carried.start <= hitPos && lines_.FindsLineStart(hitPos, carried.start);
    if (!serves)
        return;
    // The line is printed only at a later call, so its bytes are copied and carried_ is pointed at
    // the copy instead of the caller's buffer.
    carriedBytes_.assign(carried.bytes, static_cast<std::size_t>(carried.length));
    carried_ = carried;
    carried_.bytes = carriedBytes_.data();
}

// The line whose hits were gathered, after the context it is owed.
void CGrepPrinter::PrintHitLine() {
    if (hitLine_ == 0 || (format_.report != GrepFormat::Report::lines && !format_.invert))
        return;
    // Clearing hitLine_ at once keeps a second call from printing the same line again.
    int line = std::exchange(hitLine_, 0);
    if (format_.invert) {
        PrintInvertedUpTo(line);
        if (lines_.Attached())
            inverted_.Skip(lines_, line, hitLineStart_);
        return;
    }
    if (!lines_.Attached() || TakeBinaryNotice())
        return;
    PrintAfterContext(line - 1);
    PrintBeforeContext(line, hitLineStart_);
    PrintGroupSeparator(line);
    // The first hit on the line is the place a line too long to show is cut around.
    int64_t place = marks_.front().start;
    LineText text = carried_.bytes ? lines_.CarriedLineAt(carried_, place)
                                   : lines_.LineAt(hitLineStart_, place);
    if (lines_.Error() != 0)
        NoteReadError();
    PrintLine(text, line, ':', true);
    // Each hit line renews the full allowance, whatever was left from the one before.
    afterLeft_ = format_.after;
}

// The first hit of a binary file prints the notice; its lines are left out.
bool CGrepPrinter::TakeBinaryNotice() {
    // The test is made once per file, when its first line is due, and binary_ keeps the answer.
    // JSON output drops the lines as well, but without the notice.
    if (!binaryNoticed_) {
        binaryNoticed_ = true;
        binary_ = !format_.binaryAsText && lines_.LooksBinary();
        if (binary_ && format_.style != GrepFormat::Style::json) {
            PrintFileName();
            out_.Write(": binary file matches", 21);
            out_.EndLine();
        }
    }
    return binary_;
}

void CGrepPrinter::PrintAfterContext(int upTo) {
    // PrintLine advances lastPrinted_ and nextStart_, which moves this loop on. A nextStart_ of
    // -1, at the document's end or after a line cut without its end, stops it.
    for (; afterLeft_ > 0 && nextStart_ >= 0 && lastPrinted_ < upTo; --afterLeft_) {
        LineText text = lines_.LineAt(nextStart_, nextStart_);
        PrintLine(text, lastPrinted_ + 1, '-', false);
    }
}

// The starts of the lines before the hit line are found backwards, then printed forwards.
void CGrepPrinter::PrintBeforeContext(int line, int64_t lineStart) {
    if (format_.before == 0)
        return;
    beforeStarts_.clear();
    int64_t start = lineStart;
    int first = std::max(line - format_.before, lastPrinted_ + 1);
    for (int n = line - 1; n >= first && start > 0; --n) {
        LineText text = lines_.LineBefore(start);
        // A line too long to show has no known start, so the context begins after it.
        if (text.lineStart < 0)
            break;
        start = text.lineStart;
        beforeStarts_.push_back(start);
    }
    int number = line - static_cast<int>(beforeStarts_.size());
    for (auto it = beforeStarts_.rbegin(); it != beforeStarts_.rend(); ++it) {
        PrintGroupSeparator(number);
        // Read again because only the starts were kept; the bytes LineBefore returned lie in a
        // window that later reads overwrite.
        LineText text = lines_.LineAt(*it, *it);
        PrintLine(text, number++, '-', false);
    }
}

// "--" between groups of context that do not touch.
void CGrepPrinter::PrintGroupSeparator(int firstLine) {
    if ((format_.before == 0 && format_.after == 0) || format_.style == GrepFormat::Style::json)
        return;
    // lastPrinted_ is 0 at the start of a file, so its first group never touches, and as anyGroup_
    // outlives the file, "--" also separates groups of different files.
    bool touches = lastPrinted_ > 0 && firstLine == lastPrinted_ + 1;
    if (anyGroup_ && !touches) {
        PrintColored(format_.colors.separator, "--", 2);
        out_.EndLine();
    }
    anyGroup_ = true;
}

void CGrepPrinter::PrintLine(const LineText& text, int line, char separator, bool marked) {
    if (format_.style == GrepFormat::Style::json) {
        // Styles other than grep and JSON print a marked line once per hit; their context lines
        // take the plain path below.
        PrintJsonLine(text, line, marked);
    } else if (marked && format_.style != GrepFormat::Style::grep) {
        PrintEachHit(text, line);
    } else {
        PrintPrefix(line, separator);
        if (format_.column && marked) {
            shown_.Show(text, marks_, format_.raw);
            // The column counts from 1 within the shown text and belongs to the first hit; a line
            // without spans gives 1.
            PrintNumber(shown_.Spans().empty() ? 1 : shown_.Spans().front().start + 1, separator);
        }
        if (format_.byteOffset)
            PrintNumber(text.lineStart, separator);
        PrintText(text, marked);
        out_.EndLine();
    }
    // The context and separator functions work from these two values, so they are set for every
    // style.
    lastPrinted_ = line;
    nextStart_ = text.next;
}

// The lines without a hit before line `stop`, counted, and printed when lines are shown.
void CGrepPrinter::PrintInvertedUpTo(int stop) {
    if (!lines_.Attached())
        return;
    LineText text;
    int number = 0;
    // The limit is tested first, so that no line is taken from inverted_ once it is reached.
    while (TakesMoreLines() && inverted_.Take(lines_, stop, text, number)) {
        ++selected_;
        selectedAny_ = true;
        // The line is already counted here, so lines of a binary file count for -c and -m though
        // they are not printed.
        if (format_.report == GrepFormat::Report::lines && !TakeBinaryNotice())
            PrintLine(text, number, ':', false);
    }
}

// -o: each hit as a line of its own; --vimgrep: the whole line once for each hit, after its
// column.
void CGrepPrinter::PrintEachHit(const LineText& text, int line) {
    bool vimgrep = format_.style == GrepFormat::Style::vimgrep;
    shown_.Show(text, marks_, format_.raw);
    for (const CShownHits::Span& span : shown_.Spans()) {
        PrintPrefix(line, ':');
        if (vimgrep || format_.column)
            PrintNumber(static_cast<int64_t>(span.start) + 1, ':');
        // The offset is that of the hit itself, where PrintLine gives the start of the line.
        if (format_.byteOffset)
            PrintNumber(span.fileStart, ':');
        if (vimgrep)
            PrintText(text, true);
        else
            PrintColored(format_.colors.match, shown_.Text().data() + span.start,
                         span.end - span.start);
        out_.EndLine();
    }
}

void CGrepPrinter::PrintJsonLine(const LineText& text, int line, bool match) {
    shown_.Show(text, match ? marks_ : noMarks_, false);
    // Lines chosen by -v arrive unmarked but are still reported as matches, with no hit spans.
    json_.Line(shownPath_, match || format_.invert, shown_, line, text.lineStart);
}

void CGrepPrinter::PrintNumber(int64_t value, char separator) {
    // Room for 64-bit values, which need at most 20 characters with the sign. to_chars adds no
    // NUL, so the length comes from its end pointer.
    char number[24];
    std::to_chars_result end = std::to_chars(number, number + sizeof number, value);
    PrintColored(format_.colors.line, number, static_cast<std::size_t>(end.ptr - number));
    PrintColored(format_.colors.separator, &separator, 1);
}

void CGrepPrinter::PrintCount() {
    if (format_.paths) {
        PrintPath();
        if (format_.nullAfterPath)
            out_.Put('\0');
        else
            PrintColored(format_.colors.separator, ":", 1);
    }
    char count[16];
    // With -v the count is of the lines without a hit.
    int length = std::snprintf(count, sizeof count, "%d", format_.invert ? selected_ : hits_);
    out_.Write(count, static_cast<std::size_t>(length));
    out_.EndLine();
}

// A line that stands for the whole file names it whatever -h says.
void CGrepPrinter::PrintFileName() {
    PrintColored(format_.colors.path, shownPath_.data(), shownPath_.size());
}

// The path as a line of its own (-l, a file without lines), NUL-ended with -0.
void CGrepPrinter::PrintFileLine() {
    PrintFileName();
    if (format_.nullAfterPath)
        out_.Put('\0');
    else
        out_.EndLine();
}

void CGrepPrinter::PrintPath() {
    if (format_.paths)
        PrintFileName();
}

void CGrepPrinter::PrintPrefix(int line, char separator) {
    if (format_.paths) {
        PrintPath();
        // With -0 a NUL takes the place of the separator after the path only; the line number
        // keeps its own.
        if (format_.nullAfterPath)
            out_.Put('\0');
        else
            PrintColored(format_.colors.separator, &separator, 1);
    }
    if (format_.lineNumbers) {
        char number[16];
        std::to_chars_result end = std::to_chars(number, number + sizeof number, line);
        PrintColored(format_.colors.line, number, static_cast<std::size_t>(end.ptr - number));
        PrintColored(format_.colors.separator, &separator, 1);
    }
}

// The text, with the hits marked when colours are on.
void CGrepPrinter::PrintText(const LineText& text, bool marked) {
    if (!marked || !format_.colors.on) {
        PrintBytes(text, text.bytes, static_cast<std::size_t>(text.length));
        return;
    }
    int64_t end = text.start + text.length;
    int64_t pos = text.start;
    for (const Mark& mark : marks_) {
        // Marks can overlap or reach outside a cut line, so each is limited to what is not yet
        // printed and no byte appears twice. For text 100 to 120 with marks 95-105 and 103-110,
        // the coloured parts are 100-105 and 105-110.
        int64_t from = std::clamp(mark.start, pos, end);
        int64_t to = std::clamp(mark.end, from, end);
        PrintBytes(text, text.bytes + (pos - text.start), static_cast<std::size_t>(from - pos));
        PrintMatch(text, text.bytes + (from - text.start), static_cast<std::size_t>(to - from));
        pos = to;
    }
    PrintBytes(text, text.bytes + (pos - text.start), static_cast<std::size_t>(end - pos));
}

void CGrepPrinter::PrintBytes(const LineText& line, const char* bytes, std::size_t length) {
    if (length == 0)
        return;
    // Raw output passes the document's bytes through in their own encoding.
    if (format_.raw) {
        out_.Write(bytes, length);
        return;
    }
    LineToTerminal(line, bytes, length, converted_);
    out_.Write(converted_.data(), converted_.size());
}

void CGrepPrinter::PrintMatch(const LineText& line, const char* bytes, std::size_t length) {
    if (length == 0)
        return;
    if (format_.raw) {
        PrintColored(format_.colors.match, bytes, length);
        return;
    }
    LineToTerminal(line, bytes, length, converted_);
    PrintColored(format_.colors.match, converted_.data(), converted_.size());
}

// The text is in its output form already.
void CGrepPrinter::PrintColored(const std::string& color, const char* bytes, std::size_t length) {
    // Empty text is dropped so that no bare colour sequences are written.
    if (length == 0)
        return;
    if (!format_.colors.on) {
        out_.Write(bytes, length);
        return;
    }
    // The colour holds only the parameters between "ESC[" and "m". Each "ESC[K" clears to the end
    // of the line, so that a background colour does not spread past the text.
    out_.Write("\x1b[", 2);
    out_.Write(color.data(), color.size());
    out_.Write("m\x1b[K", 4);
    out_.Write(bytes, length);
    out_.Write("\x1b[m\x1b[K", 6);
}

// The hits still count; the file is named once with the reason its lines are missing.
void CGrepPrinter::NoteReadError() {
    // errno is read before any other call can change it; it serves when lines_ has recorded no
    // error.
    int error = lines_.Error() != 0 ? lines_.Error() : errno;
    // readFailed_ stays set for the whole run, while fileFailed_ limits the message to one per
    // file.
    readFailed_ = true;
    if (std::exchange(fileFailed_, true))
        return;
    std::fprintf(stderr, "zolvane-dive: %s\n",
                 Say(CliText::cannotReadLines, {shownPath_, std::strerror(error)}).c_str());
}
