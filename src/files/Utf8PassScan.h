// How much of a piece of UTF-8 text is whole lines of ASCII and common three-byte characters
// (kana, kanji, full-width forms): finding a document's encoding takes such lines at the pace
// of a vector scan, and looks at everything else character by character.
#pragma once

// The bytes of such lines at the start of `text` (`length` bytes), up to and with a line
// feed; 0 when there is none.
int CommonUtf8Lines(const unsigned char* text, int length);
// The same, sixteen bytes at a time whatever the processor runs.
int CommonUtf8LinesBy16(const unsigned char* text, int length);
