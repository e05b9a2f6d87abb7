// Texts written readably in UTF-8 in the tests, turned into the bytes of another encoding
// (an iconv name such as "EUC-JP", "ISO-2022-JP", "UTF-16LE").
#pragma once

#include <string>

// Fails the test when the text has no form in that encoding.
std::string Encode(const std::string& utf8, const char* encoding);
