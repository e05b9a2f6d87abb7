#include "RowsAppend.h"

#include "app/DiveFlag.h"
#include "app/ResultRows.h"
#include "results/CFindList.h"
#include "search/CheckCancel.h"
#include "search/ResultSink.h"

#include <cstdio>
#include <wx/app.h>

LinesDocument::LinesDocument(const char* path, int lines) : path_(path) {
    char line[kLineLength + 1];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(line, sizeof line, "hit line %06d\n", i % 1000000);
        text_ += line;
    }
    block_.buffer = reinterpret_cast<unsigned char*>(text_.data());
    block_.count = static_cast<int>(text_.size());
}

CDocumentReader::LineInfo LinesDocument::LineAt(int64_t pos) {
    int64_t line = pos / kLineLength;
    return {static_cast<int>(line) + 1, text_.c_str() + line * kLineLength};
}

SimulatedDive::SimulatedDive() {
    bDiving = true;
    wxTheApp->Bind(wxEVT_IDLE, &SimulatedDive::Hold);
}

SimulatedDive::~SimulatedDive() {
    wxTheApp->Unbind(wxEVT_IDLE, &SimulatedDive::Hold);
    bDiving = false;
}

int AppendDuringDive(CFindList& list, CResultRows& rows, LinesDocument& document, int first,
                     int count, bool& added) {
    int paints = 0;
    auto note = [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    };
    rows.Bind(wxEVT_PAINT, note);
    {
        SimulatedDive dive;
        added = document.IsNewFolder() ? list.AddFileHit(document, amShow) : true;
        for (int line = first; added && line < first + count; ++line) {
            int64_t pos = LinesDocument::HitOnLine(line);
            added = list.AddLineHit(document, pos, document.At(pos), amShow);
            CheckCancel(dive.stop);
        }
    }
    rows.Unbind(wxEVT_PAINT, note);
    // As after a dive: the rows catch up and paint what waits.
    rows.RepaintSoon();
    return paints;
}
