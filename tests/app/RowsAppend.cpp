/*
 * Feeds a result list the hits of a made-up document while the dive flag is up, counting how often
 * the rows paint meanwhile. The file entry goes in first, then one hit per line until one is
 * refused. Both are built in the one `part_`, so each must be taken before the next is asked for.
 */
#include "RowsAppend.h"

#include "app/DiveFlag.h"
#include "app/ResultRows.h"
#include "results/CFindList.h"
#include "search/CheckCancel.h"
#include "search/ResultSink.h"

#include <cstdio>
#include <wx/app.h>

LinesDocument::LinesDocument(const char* path) {
    part_.file.folderSerial = 1;
    part_.file.SetFile(path);
}

const DocumentHits* LinesDocument::FilePart() {
    if (fileTaken_)
        return nullptr;
    fileTaken_ = true;
    part_.ClearHits();
    part_.fileEntry = true;
    return &part_;
}

const DocumentHits& LinesDocument::LinePart(int line) {
    char text[kLineLength + 1];
    std::snprintf(text, sizeof text, "hit line %06d", line % 1000000);
    part_.ClearHits();
    part_.fileEntry = false;
    part_.texts = text;
    DocumentHit hit;
    hit.line = line + 1;
    hit.lineStart = hit.pos = hit.documentOffset = HitOnLine(line);
    hit.length = 3;
    hit.documentEnd = hit.pos + 3;
    hit.textLength = static_cast<uint16_t>(part_.texts.size());
    hit.listed = true;
    part_.hits.push_back(hit);
    return part_;
}

SimulatedDive::SimulatedDive() {
    bDiving = true;
    // Hold does not skip the event, so idle handlers bound earlier are not reached.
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
        // Lives only in this block, so the flag is down before RepaintSoon.
        SimulatedDive dive;
        const DocumentHits* file = document.FilePart();
        added = !file || list.TakeDocument(*file);
        for (int line = first; added && line < first + count; ++line) {
            added = list.TakeDocument(document.LinePart(line));
            CheckCancel(dive.stop);
        }
    }
    rows.Unbind(wxEVT_PAINT, note);
    // As after a dive: the rows catch up and paint what waits.
    rows.RepaintSoon();
    return paints;
}
