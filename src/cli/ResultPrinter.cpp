#include "cli/ResultPrinter.h"

#include "cli/TerminalText.h"
#include "core/text/CDString.h"
#include "results/CFindList.h"
#include "results/CListEntryArray.h"
#include "results/RowContent.h"
#include "search/CFindLog.h"

#include <cstring>
#include <string>

namespace {

// Program text in its output form, into `out`, whose room is reused from call to call.
void OutputForm(const char* cp932, bool raw, std::string& out) {
    if (raw)
        out.assign(cp932);
    else
        ToTerminal(cp932, std::strlen(cp932), out);
}

void Write(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
}

} // namespace

void PrintGrep(std::FILE* out, CFindList& list, bool raw) {
    const CListEntryArray& array = list.Array();
    int end = array.GetSize() - list.Taker().nPending;
    // Lines follow their file entry, so the file's path is built and converted once for all
    // its lines.
    std::string filePath;
    std::string text;
    for (int i = 0; i < end; ++i) {
        if (array.IsFolder(i))
            continue;
        if (!array.IsLine(i)) {
            OutputForm(array.GetEntryPath(i, false), raw, filePath);
            if (i + 1 < end && array.IsLine(i + 1))
                continue; // its lines name it
            Write(out, filePath);
        } else {
            Write(out, filePath);
            std::fprintf(out, ":%d:", array[i].nLineOrOpen);
            OutputForm(*array[i].pText, raw, text);
            Write(out, text);
        }
        std::fputc('\n', out);
    }
}

void PrintRows(std::FILE* out, CFindList& list, bool raw) {
    IListBox& rows = list.ListBox();
    CRowContent content(list.Array());
    for (int row = 0; row < rows.GetCount(); ++row) {
        int i = rows.GetRowData(row);
        std::string indent(2 * static_cast<std::size_t>(content.GetIndent(i)), ' ');
        std::fputs(indent.c_str(), out);
        WriteText(out, content.GetLineText(i, nullptr), raw);
        std::fputc('\n', out);
    }
}

// The log keeps carriage return and line feed between its lines.
void PrintLog(std::FILE* out, const CFindLog& log, bool raw) {
    std::string text(log.strLog.c_str());
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find("\r\n", start);
        std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        WriteText(out, line.c_str(), raw);
        std::fputc('\n', out);
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
}
