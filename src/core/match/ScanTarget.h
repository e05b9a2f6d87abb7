// What the text matcher works on: the document being read block by block and the place its
// hits go. The dive object implements it over the open document and the current result
// list; tests implement it over a buffer in memory.
#pragma once

#include <cstdint>

// The reading state of the document being searched. Only the block reading operations
// interpret it; the matcher reads `buffer` from `scanStart` to `count`, and looks for hits
// ending from `matchStart` on where that comes later.
struct BlockState {
    char* lineHead = nullptr;        // text of the current line's start (iMaxLineText + 2 bytes)
    unsigned char* buffer = nullptr; // the read buffer (bufSize bytes and a terminator)
    int bufSize = 0;                 // size of the read buffer
    int64_t blockPos = 0;            // file offset of buffer[0]
    int count = 0;                   // bytes now in buffer
    int64_t lineStartPos = 0;        // file offset where the current line starts
    int curLine = 0;                 // line number of the current line
    int scanStart = 0;               // 0 in the first block, the overlap in later ones
    int scanLine = 0;                // how far line counting has got in buffer
    int matchStart = 0;              // no hit ends before it (text passed over unconverted)
    // The text was converted from the document's own characters: a hit begins on a character
    // of it whatever the search method's kind, as it would in the document's own bytes.
    bool wholeCharacters = false;
};

// Modes of the adding operations.
enum AddMode : int {
    amShow = 1, // show the entry at once
    amHold = 2, // hold it back until CommitPending decides
};

class IScanTarget {
public:
    virtual ~IScanTarget() = default;

    // Reads the next block: bytes now in buffer, 0 at the end of the document, -1 after a
    // read error (the document is then closed).
    virtual int ReadBlock() = 0;
    virtual const BlockState& Block() const = 0;

    // True when the running dive must stop.
    virtual bool CheckCancel() = 0;

    // The adding operations of the current result list. A false answer refuses the entry
    // and stops the dive.
    virtual bool AddFileHit(int mode) = 0;
    virtual bool AddLineHit(int64_t filePos, const unsigned char* hit, int mode) = 0;
    // Takes back one held-back line added for the hit at `filePos`; the line entry goes
    // when no other hit holds it.
    virtual void ReleaseHeldLine(int64_t filePos) = 0;
    // The length in bytes of the hit the next AddLineHit adds, for a target that marks hits
    // in the line it shows.
    virtual void NoteHitLength(int length) { (void)length; }
    virtual bool CommitPending(int accept) = 0;
};
