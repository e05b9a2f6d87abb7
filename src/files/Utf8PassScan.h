// How much of a piece of UTF-8 text can be passed over without converting it: whole lines
// of ASCII and common three-byte characters (kana, kanji, full-width forms) without any of
// a few sequences, and the exact number of CP932 bytes their conversion would take, so that
// the blocks after them begin where they would in the converted text.
#pragma once

struct PassableText {
    int bytes = 0;          // document bytes, up to and with a line feed; 0: none
    int converted = 0;      // CP932 bytes their conversion takes
    int feeds = 0;          // line feeds among them
    bool textEnded = false; // the scan stopped only for want of text: more may pass after it
};

// A short sequence the text passed over must not hold (1 to 3 bytes).
struct Utf8Sequence {
    unsigned char bytes[3];
    int length;
};

constexpr int kMaxAvoided = 3;

// The passable text at the start of `text` (`length` bytes, the two bytes before it readable
// and ending a character, or zero), converted into at most `room` bytes, holding none of the
// `avoided` sequences. Three-byte characters take two CP932 bytes but the half-width
// katakana U+FF61-U+FF9F, which take one (the caller makes sure of both and avoids every
// other three-byte character with a single-byte form).
PassableText ScanPassable(const unsigned char* text, int length, int room,
                          const Utf8Sequence* avoided, int nAvoided);
// The same, sixteen bytes at a time whatever the processor runs.
PassableText ScanPassableBy16(const unsigned char* text, int length, int room,
                              const Utf8Sequence* avoided, int nAvoided);
