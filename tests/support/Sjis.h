// Texts written readably in UTF-8 in the tests, turned into the CP932 bytes the program
// handles.
#pragma once

#include <string>

// Fails the test when the text has no CP932 form.
std::string Sjis(const std::string& utf8);
