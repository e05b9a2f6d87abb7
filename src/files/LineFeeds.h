// Counting the line feeds of a block, which block reading does for every byte of a
// document when hits get line numbers.
#pragma once

// Line feeds in bytes[0, count).
int CountLineFeedBytes(const unsigned char* bytes, int count);
