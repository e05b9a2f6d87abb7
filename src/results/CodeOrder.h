// The order of result paths and names: texts compared character by character, a double-byte
// character as its 16-bit code (lead byte high) and a single byte as its value, so that all
// double-byte characters sort after the half-width katakana.
#pragma once

// <0, 0 or >0 as the first text sorts before, with or after the second. A text that is the
// beginning of the other sorts first.
int CompareCodeOrder(const char* a, int aLength, const char* b, int bLength);
