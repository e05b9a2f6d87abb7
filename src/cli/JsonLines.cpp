/*
 * Builds messages in one shared buffer and writes each finished buffer as a line of output. The
 * first Line call for a file also opens it with a begin message and fresh counts; EndFile closes
 * it and adds those counts to the run's totals, which Summary reports. EndFile must therefore come
 * between the lines of two files, or the second gets no begin message and is counted with the
 * first, and Summary must follow the last EndFile.
 */
#include "cli/JsonLines.h"

#include "cli/Output.h"

#include <cstdio>

CJsonLines::CJsonLines(COutput& out) : out_(out), runStart_(std::chrono::steady_clock::now()) {}

void CJsonLines::Put(const char* text) {
    buffer_ += text;
}

// A JSON string: quotes, backslashes and control characters escaped; the text is UTF-8.
void CJsonLines::Text(std::string_view text, const char* escapedTail) {
    buffer_ += '"';
    // Taken as unsigned so that UTF-8 bytes from 0x80 up are copied unchanged; where char is
    // signed they would be negative and fall into the escape branch below.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            buffer_ += "\\\"";
            break;
        case '\\':
            buffer_ += "\\\\";
            break;
        case '\n':
            buffer_ += "\\n";
            break;
        case '\r':
            buffer_ += "\\r";
            break;
        case '\t':
            buffer_ += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                buffer_ += escaped;
            } else {
                buffer_ += static_cast<char>(c);
            }
        }
    }
    // Appended as it stands, since escaping it again would double its backslash.
    buffer_ += escapedTail;
    buffer_ += '"';
}

void CJsonLines::Line(const std::string& path, bool match, const CShownHits& line, int number,
                      int64_t offset) {
    buffer_.clear();
    if (!begun_) {
        begun_ = true;
        fileStart_ = std::chrono::steady_clock::now();
        file_ = Stats();
        Put("{\"type\":\"begin\",\"data\":{\"path\":{\"text\":");
        Text(path);
        // Carries its own line break, because it leaves in the same Write as the line message that
        // follows.
        Put("}}}\n");
    }
    Put(match ? "{\"type\":\"match\",\"data\":{\"path\":{\"text\":"
              : "{\"type\":\"context\",\"data\":{\"path\":{\"text\":");
    Text(path);
    Put("},\"lines\":{\"text\":");
    Text(line.Text(), "\\n"); // with its line break, as rg gives it
    Put("},\"line_number\":");
    Put(std::to_string(number).c_str());
    Put(",\"absolute_offset\":");
    Put(std::to_string(offset).c_str());
    Put(",\"submatches\":[");
    bool first = true;
    for (const CShownHits::Span& span : line.Spans()) {
        // A context line keeps an empty submatches array and adds nothing to the match count.
        if (!match)
            break;
        Put(first ? "{\"match\":{\"text\":" : ",{\"match\":{\"text\":");
        first = false;
        Text(std::string_view(line.Text()).substr(span.start, span.end - span.start));
        Put("},\"start\":");
        Put(std::to_string(span.start).c_str());
        Put(",\"end\":");
        // The end is exclusive: "bc" in "abcd" gives start 1 and end 3.
        Put(std::to_string(span.end).c_str());
        Put("}");
        ++file_.matches;
    }
    Put("]}}");
    file_.matchedLines += match ? 1 : 0;
    out_.Write(buffer_.data(), buffer_.size());
    out_.EndLine();
}

void CJsonLines::Elapsed(std::chrono::steady_clock::duration taken) {
    auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(taken).count();
    char text[96];
    // The nanos field is the remainder after whole seconds: 1500000000 ns gives secs 1, nanos
    // 500000000 and human 1.500000s.
    std::snprintf(text, sizeof text, "{\"secs\":%lld,\"nanos\":%lld,\"human\":\"%.6fs\"}",
                  static_cast<long long>(nanos / 1000000000),
                  static_cast<long long>(nanos % 1000000000), static_cast<double>(nanos) / 1e9);
    Put(text);
}

void CJsonLines::Counts(const Stats& stats, std::chrono::steady_clock::duration taken) {
    // Writes a bare member without a leading comma; the caller supplies that and the enclosing
    // object.
    Put("\"stats\":{\"elapsed\":");
    Elapsed(taken);
    Put(",\"matched_lines\":");
    Put(std::to_string(stats.matchedLines).c_str());
    Put(",\"matches\":");
    Put(std::to_string(stats.matches).c_str());
    Put(",\"searches_with_match\":");
    Put(std::to_string(stats.withMatch).c_str());
    Put("}");
}

void CJsonLines::EndFile(const std::string& path) {
    if (!begun_)
        return;
    begun_ = false;
    file_.withMatch = file_.matchedLines > 0 ? 1 : 0;
    run_.matchedLines += file_.matchedLines;
    run_.matches += file_.matches;
    run_.withMatch += file_.withMatch;
    buffer_.clear();
    Put("{\"type\":\"end\",\"data\":{\"path\":{\"text\":");
    Text(path);
    Put("},\"binary_offset\":null,");
    Counts(file_, std::chrono::steady_clock::now() - fileStart_);
    Put("}}");
    out_.Write(buffer_.data(), buffer_.size());
    out_.EndLine();
}

void CJsonLines::Summary() {
    buffer_.clear();
    auto taken = std::chrono::steady_clock::now() - runStart_;
    Put("{\"type\":\"summary\",\"data\":{\"elapsed_total\":");
    Elapsed(taken);
    Put(",");
    Counts(run_, taken);
    Put("}}");
    out_.Write(buffer_.data(), buffer_.size());
    out_.EndLine();
}
