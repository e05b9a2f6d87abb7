#include "cli/ResultPrinter.h"

#include "cli/TerminalText.h"
#include "core/text/CDString.h"
#include "results/CFindList.h"
#include "results/CListEntryArray.h"
#include "search/CFindLog.h"

#include <string>

void PrintGrep(std::FILE* out, CFindList& list, bool raw) {
    const CListEntryArray& array = list.Array();
    int end = array.GetSize() - list.nPending;
    // Lines follow their file entry, so the file's path is built once for all its lines.
    CDString filePath;
    for (int i = 0; i < end; ++i) {
        if (array.IsFolder(i))
            continue;
        if (!array.IsLine(i)) {
            filePath = array.GetEntryPath(i, false);
            if (i + 1 < end && array.IsLine(i + 1))
                continue; // its lines name it
            WriteText(out, filePath, raw);
        } else {
            WriteText(out, filePath, raw);
            std::fprintf(out, ":%d:", array[i].nLineOrOpen);
            WriteText(out, *array[i].pText, raw);
        }
        std::fputc('\n', out);
    }
}

void PrintRows(std::FILE* out, CFindList& list, bool raw) {
    IListBox& rows = list.ListBox();
    CListEntryArray& array = list.Array();
    for (int row = 0; row < rows.GetCount(); ++row) {
        int i = rows.GetRowData(row);
        std::string indent(2 * static_cast<std::size_t>(array.GetIndent(i)), ' ');
        std::fputs(indent.c_str(), out);
        WriteText(out, array.GetLineText(i, nullptr), raw);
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
