// What the search of one document comes to, as one value: the document as the walk found it,
// its hits in the order the matcher reported them, and how the search ended. The hit
// collector (HitCollector.h) makes it on whatever thread searched the document; the dive
// hands it, in walk order, to the result list, which takes entries from it, and to the
// command line's printer, which prints from it. Nobody reads anything back from the dive.
//
// A document with very many hits comes in parts: each part holds the hits after the one
// before, and only the first holds the file's entry.
#pragma once

#include "core/text/CDString.h"
#include "files/DocumentEncoding.h"
#include "platform/FindFile.h"
#include "platform/Reason.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The document as the walk found it: which folder, which entry names it, its directory data.
struct DocumentFile {
    // Changes with every folder the dive enters: a list shows a folder's entry before the
    // first file it takes from a folder of another serial.
    int folderSerial = 0;
    CDString folder;   // the folder's entry (for a member: the folder of its archive), ending
                       // with a separator, or empty
    CDString name;     // the file's entry: its name, or for a member the chain of names from the
                       // archive down to it
    CDString copies;   // for a member the chain of its extracted copies, else empty
    CDString path;     // the document as it is read: its full path (a member's extracted copy)
    FindRecord record; // attributes, last-write time and size (the walk's or the member's)
    bool inArchive = false;

    // A plain file found at `documentPath`.
    void SetFile(const char* documentPath);
    // An archive member read from `documentPath`: the folder of the archive the walk found,
    // the chain of names and the chain of extracted copies (";" lists).
    void SetMember(const char* baseFolder, const char* nameChain, const char* fileChain,
                   const char* documentPath);
};

// A hit line's text in the document's own bytes (for a Shift-JIS document the bytes as
// read), carried for a consumer that prints whole lines: [start, start + length) of the
// document, up to its line feed (a carriage return before it included) or the document's end.
struct DocumentLine {
    int64_t start = 0;   // the document offset of the line's first byte
    uint32_t at = 0;     // the first byte in the value's lineBytes
    uint32_t length = 0; // bytes, the line feed not counted
    bool feed = false;   // a line feed ends the line (else the end of the document)
};

// One hit as the matcher reported it. Offsets count the bytes as read (CP932: converted
// bytes for a document in another encoding); documentOffset and documentEnd count the
// document's own bytes.
struct DocumentHit {
    int line = 0;          // its line's number, 1 for the first
    int64_t lineStart = 0; // where that line begins (-1 when the reader did not know)
    int64_t pos = 0;       // the hit's first byte
    int length = 0;        // its length
    int64_t documentOffset = 0;
    int64_t documentEnd = 0; // just after the hit, in the document's own bytes
    // The result list's text of the entry this hit makes (texts of the value), CP932 as the
    // list keeps it: the line from its start with line numbers, else the text from the hit on.
    uint32_t textAt = 0;
    uint16_t textLength = 0;
    // The hit's line in the document's own bytes (the value's lines), -1 when it is not
    // carried: a consumer then reads the line from the document.
    int32_t documentLine = -1;
    // Checks for a stop the search made since the hit before (since the document's start for
    // the first): a dive handing over a document searched ahead stops where the search
    // would have stopped on its own thread.
    uint32_t checksBefore = 0;
    // The hit makes a line entry of the result list: the first hit on its line (every hit
    // without line numbers), held by a hit the expression did not take back.
    bool listed = false;
    // The expression took the hit back: it stands for no line of its own.
    bool released = false;
};

struct DocumentHits {
    enum class Outcome {
        searched,   // read to its end (or to where a result list refused an entry)
        skipped,    // not opened: left out after the problem was told
        unreadable, // its reading failed: `reason` says why
        stopped,    // the dive was stopped while it was searched
    };

    DocumentFile file;
    // This value begins the document's entries: the list adds the file's entry (and its
    // folder's when that is new) before the lines.
    bool fileEntry = false;
    // The entries were held until the document satisfied the expression, then committed.
    bool committed = false;
    // More of the document follows in another part.
    bool part = false;
    // The file's entry was made and dropped again (the expression failed, or the dive
    // stopped): the list still takes the file's directory data into the entry it prepares,
    // which the next folder entry keeps.
    bool fileDropped = false;
    std::vector<DocumentHit> hits;
    std::string texts; // the line texts of the hits, one after the other
    // The hit lines in the document's bytes, when the collector was asked to carry them:
    // each line once for the hits on it in a row, its bytes in lineBytes.
    std::vector<DocumentLine> lines;
    std::string lineBytes;
    // The checks made after the last hit, up to the end of the document.
    int checksAfter = 0;
    // The encoding the document was read in (converted into CP932 unless Shift-JIS); hit
    // offsets then count converted bytes.
    DocumentEncoding encoding = DocumentEncoding::ShiftJis;
    // The open document, for a consumer that reads its lines again (-1 when closed).
    int descriptor = -1;
    Outcome outcome = Outcome::searched;
    Reason reason; // why it could not be read

    // The document was read to its end: a consumer that shows documents without hits may.
    bool SearchedWhole() const { return outcome == Outcome::searched && !part; }

    bool Converted() const { return encoding != DocumentEncoding::ShiftJis; }
    const char* TextOf(const DocumentHit& hit) const { return texts.data() + hit.textAt; }
    // The carried line of `hit`, null when it is not carried.
    const DocumentLine* LineOf(const DocumentHit& hit) const {
        return hit.documentLine >= 0 ? &lines[static_cast<std::size_t>(hit.documentLine)] : nullptr;
    }
    const char* BytesOf(const DocumentLine& line) const { return lineBytes.data() + line.at; }
    // Empties the value for the next document (or part), keeping its memory.
    void ClearHits();
    void Clear();
};
