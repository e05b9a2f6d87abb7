// Number fields read as the dialog framework reads them: the whole text, blanks around it
// aside, must be a decimal integer, and then lie within its bounds. A refusal shows the
// framework's message ("Please enter an integer.", "Please enter an integer between %1 and
// %2.") with the exclamation icon; the caller keeps the user on the field.
#pragma once

#include <string>

// The text of an int in decimal, or nothing when it is not one.
bool ParseIntegerText(const std::string& text, int& value);
// False (the message shown) when `text` is not an integer in min..max.
bool ReadIntegerField(const std::string& text, int min, int max, int& value);
