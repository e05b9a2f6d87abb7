// Bytes that are well formed in two encodings at once, weighed: which reading a document
// more plausibly is. Short documents meet this most: a few Shift-JIS half-width katakana
// and double-byte characters may happen to form valid UTF-8, and a few EUC-JP kanji are
// valid Shift-JIS half-width katakana.
#pragma once

// Bytes [p, end), well-formed UTF-8 and well-formed Shift-JIS: whether UTF-8 is the more
// plausible reading. It is when a character of three or four bytes stands among them (those
// of Japanese text are), or when every two-byte character is a letter or sign of the
// alphabets text is written in (Latin, Greek, Cyrillic, Hebrew, Arabic, their marks).
// Controls, phonetic symbols and modifier letters alone are read as Shift-JIS.
bool Utf8ReadingWins(const unsigned char* p, const unsigned char* end);

// Bytes [p, end), well-formed EUC-JP and well-formed Shift-JIS, without the kana rows that
// make EUC-JP plain: whether they are EUC-JP kanji rather than Shift-JIS half-width
// katakana (and the rarer double-byte characters from 0xE0 on, all that Shift-JIS can read
// in such bytes). They are when every character is ASCII or a kanji of everyday use (the
// Joyo kanji, which text of kanji alone is nearly always written in, and which two half-width
// katakana make only now and then), two kanji at least (one is too little evidence), and no
// voicing mark follows a katakana that takes one (which half-width text holds all the time
// and kanji text seldom). Anything less stays Shift-JIS.
bool EucJpKanjiReadingWins(const unsigned char* p, const unsigned char* end);
