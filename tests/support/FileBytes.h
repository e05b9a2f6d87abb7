// What a file holds, byte for byte, for comparing with what the code under test wrote.
#pragma once

#include <filesystem>
#include <string>

// Empty when the file is missing or unreadable.
std::string ReadBytes(const std::filesystem::path& file);
