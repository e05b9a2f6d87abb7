// Standard input, or a file that can be read only once (a pipe, a terminal, a process
// substitution), as the dive reads it: copied into a folder of its own below the temporary
// folder, under the name the output shows, and removed with the copy object.
#pragma once

#include <string>

struct DiveArea;

class CStreamCopy {
public:
    CStreamCopy() = default;
    ~CStreamCopy();
    CStreamCopy(const CStreamCopy&) = delete;
    CStreamCopy& operator=(const CStreamCopy&) = delete;

    // Reads the stream of `area` to its end and points the area's folder at the copy; false
    // with `problem` (UTF-8, naming the path and the reason).
    bool Make(DiveArea& area, std::string& problem);

private:
    std::string folder_; // disk paths of what was made, empty when nothing was
    std::string file_;
};
