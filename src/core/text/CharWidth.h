// Full-width and half-width forms of Shift-JIS characters. Codes are 16-bit character
// codes (lead * 256 + trail); a half-width katakana with its voicing mark is the two-byte
// code letter * 256 + mark (0xB6DE is ｶﾞ).
#pragma once

// The full-width form of a single byte 0x20-0xDF, or of a half-width katakana followed by
// ﾞ or ﾟ that has a voiced or semi-voiced letter. Every other code comes back unchanged.
unsigned int ToFullWidth(unsigned int code);

// The half-width form of a full-width character (one byte, or a letter and its voicing
// mark for the voiced katakana). Codes without one come back unchanged.
unsigned int ToHalfWidth(unsigned int code);
