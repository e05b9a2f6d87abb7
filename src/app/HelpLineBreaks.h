// wx's HTML layout breaks lines only where a space separates two words, and Japanese text has
// none: a paragraph would run on as one word past the window's edge. Every page shown goes
// through a processor that puts each Japanese character (with the closing punctuation after it
// and the opening punctuation before it, which must stay with it) into a tag of our own, and
// the tag's handler makes it a word that a line may break before.
#pragma once

#include <wx/string.h>

// The text of an HTML page with each Japanese character of the text between its tags put
// into the breakable-word tag (the title excepted).
wxString WithJapaneseLineBreaks(const wxString& html);

// Makes every HTML window of the program pass its pages through the processor (every HTML
// parser knows the tag from the start). Later calls do nothing.
void InstallJapaneseLineBreaks();
