// The standard output of the command line: one buffer written with write(2), so that a
// failed write is seen at once (with its errno) and a broken pipe ends the dive instead of
// the process. Lines reach the reader when a document is done, at every line when asked
// (a terminal, --line-buffered), and at the end.
#pragma once

#include <cstddef>
#include <vector>

class COutput {
public:
    explicit COutput(int fd, bool lineBuffered);
    COutput(const COutput&) = delete;
    COutput& operator=(const COutput&) = delete;

    void Write(const char* bytes, std::size_t length);
    void Put(char byte);
    // The end of one printed line: written out now when line buffered.
    void EndLine();
    // Writes what the buffer holds; false once any write has failed.
    bool Flush();

    bool Failed() const { return error_ != 0; }
    // errno of the first failed write, 0 while none failed.
    int Error() const { return error_; }

private:
    void WriteOut(const char* bytes, std::size_t length);

    int fd_;
    bool lineBuffered_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    int error_ = 0;
};
