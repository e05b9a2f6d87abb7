// Random documents for tests that compare two ways of diving the same tree: short and long
// lines, CR LF and LF, ASCII and Shift-JIS words, and runs of filler that put a word right
// at the start of a later block of 1024 bytes, where blocks overlap.
#pragma once

#include <random>
#include <string>

// Up to 4000 bytes; "hit", "HIT" and the Shift-JIS "検索" occur in most of them.
std::string RandomDocument(std::mt19937& random);
