// The dialog framework's own messages: a string-table text whose %1, %2, ... stand for the
// arguments, shown with the exclamation icon as the framework shows every field message.
#pragma once

#include <initializer_list>
#include <string>

// The text of string `id` with %n replaced by argument n (1-based); a %n without an
// argument stays as it is.
std::string FormatStringText(int id, std::initializer_list<std::string> args);
void ShowFrameworkMessage(int id, std::initializer_list<std::string> args);
