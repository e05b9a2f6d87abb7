/*
 * Copies the whole stream buffer in binary mode, leaving line ends unchanged.
 */
#include "support/FileBytes.h"

#include <fstream>
#include <sstream>

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
