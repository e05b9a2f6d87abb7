#include "search/HitCollector.h"

#include "core/text/PrivateForms.h"
#include "platform/Cp932.h"
#include "search/LineBytes.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

bool EndsLine(unsigned char byte) {
    return byte == 0 || byte == '\r' || byte == '\n';
}

// The line from its start, at most `limit` bytes, up to its end; a double-byte character
// whose trail byte does not fit (or is missing) ends the copy.
int CopyLineText(const char* line, int limit, char* out) {
    const auto* text = reinterpret_cast<const unsigned char*>(line);
    int length = 0;
    while (length < limit && !EndsLine(text[length])) {
        if (IsCp932LeadByte(text[length])) {
            if (length + 1 >= limit || EndsLine(text[length + 1]))
                break;
            out[length] = static_cast<char>(text[length]);
            ++length;
        }
        out[length] = static_cast<char>(text[length]);
        ++length;
    }
    return length;
}

// The bytes from the hit on, at most `limit`, line breaks included, never ending inside a
// double-byte character.
int CopyHitText(const unsigned char* hit, int limit, char* out) {
    int length = 0;
    while (length < limit) {
        int width = IsCp932LeadByte(hit[length]) ? 2 : 1;
        if (length + width > limit)
            break;
        length += width;
    }
    std::memcpy(out, hit, static_cast<size_t>(length));
    return length;
}

// Tabs become spaces and other control bytes periods, so that a row is one line of text.
void MaskControlBytes(char* text, int length) {
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20)
            text[i] = text[i] == '\t' ? ' ' : '.';
}

constexpr int64_t kNotListed = -1;

} // namespace

CHitCollector::CHitCollector(CDocumentReader& reader, StopCheck stopCheck)
    : reader_(reader), stopCheck_(std::move(stopCheck)) {}

void CHitCollector::Start(DocumentHits& value) {
    value_ = &value;
    value.Clear();
    hitLength_ = 0;
    checks_ = 0;
    held_ = full_ = refused_ = false;
    hitBase_ = 0;
    lines_.clear();
    maxLine_ = 0;
    holds_.clear();
    bytesStarted_ = false;
}

int CHitCollector::ReadBlock() {
    return reader_.ReadBlock();
}

const BlockState& CHitCollector::Block() const {
    return reader_.Block();
}

bool CHitCollector::CheckCancel() {
    ++checks_;
    return full_ || refused_ || stopCheck_();
}

bool CHitCollector::AddFileHit(int mode) {
    value_->fileEntry = true;
    value_->encoding = reader_.Decoder().Encoding();
    held_ = mode != amShow;
    return !refused_;
}

bool CHitCollector::AddLineHit(int64_t filePos, const unsigned char* hit, int mode) {
    if (full_ || refused_)
        return false;
    CDocumentReader::LineInfo info = reader_.LineAt(filePos);
    DocumentHits& value = *value_;
    DocumentHit entry;
    entry.line = info.line;
    entry.lineStart = reader_.Block().lineStartPos;
    entry.pos = filePos;
    entry.length = hitLength_;
    // Before the hit's document offsets: the reader counts them out cheaply in rising order,
    // and the line's start comes first.
    if (texts_.lineBytes)
        entry.documentLine = CarryLine(entry);
    entry.documentOffset = reader_.DocumentOffset(filePos);
    entry.documentEnd = reader_.DocumentOffset(filePos + hitLength_);
    entry.checksBefore = checks_;
    checks_ = 0;
    const int64_t number = hitBase_ + static_cast<int64_t>(value.hits.size());
    int64_t owner = number;
    if (texts_.countLines) {
        owner = EntryOfLine(info.line);
        if (owner == kNotListed) {
            owner = number;
            lines_.push_back({info.line, number});
            maxLine_ = std::max(maxLine_, info.line);
        }
    }
    if (owner == number) {
        std::string& texts = value.texts;
        std::size_t at = texts.size();
        texts.resize(at + static_cast<std::size_t>(texts_.maxLineText));
        int length = TakeText(info, hit, texts.data() + at);
        MaskControlBytes(texts.data() + at, length);
        PutPlaceholders(texts.data() + at, static_cast<std::size_t>(length));
        texts.resize(at + static_cast<std::size_t>(length));
        entry.textAt = static_cast<uint32_t>(at);
        entry.textLength = static_cast<uint16_t>(length);
        entry.listed = mode == amShow;
    }
    value.encoding = reader_.Decoder().Encoding();
    value.hits.push_back(entry);
    if (mode == amShow)
        return WithinCap();
    holds_.push_back({filePos, static_cast<std::size_t>(owner - hitBase_)});
    return true;
}

// A line above every listed one needs no search: hits mostly come in rising order.
int64_t CHitCollector::EntryOfLine(int line) const {
    if (line > maxLine_)
        return kNotListed;
    for (auto listed = lines_.rbegin(); listed != lines_.rend(); ++listed)
        if (listed->line == line)
            return listed->hit;
    return kNotListed;
}

// With line numbers the text is the line itself; without, the text from the hit on.
int CHitCollector::TakeText(const CDocumentReader::LineInfo& info, const unsigned char* hit,
                            char* out) {
    int limit = texts_.maxLineText;
    if (texts_.countLines)
        return info.text ? CopyLineText(info.text, limit, out) : 0;
    if (!texts_.lineText)
        return 0;
    const BlockState& block = reader_.Block();
    int64_t left = block.buffer ? block.buffer + block.count - hit : 0;
    return CopyHitText(hit, static_cast<int>(std::clamp<int64_t>(left, 0, limit - 1)), out);
}

// Hits on one line in a row share its bytes. A hit before the line start the reader knows
// (one counted back into a line that began before the block) gets none.
int32_t CHitCollector::CarryLine(const DocumentHit& hit) {
    DocumentHits& value = *value_;
    if (!value.hits.empty()) {
        const DocumentHit& last = value.hits.back();
        if (last.documentLine >= 0 && last.line == hit.line && last.lineStart == hit.lineStart)
            return last.documentLine;
    }
    std::string& bytes = value.lineBytes;
    if (hit.lineStart < 0 || hit.lineStart > hit.pos || bytes.size() >= kLineBytes)
        return -1;
    std::size_t limit = std::min(kLongestLine, kLineBytes - bytes.size());
    if (!std::exchange(bytesStarted_, true))
        documentBytes_.Start(reader_.File().Descriptor(), reader_.Decoder().Encoding());
    DocumentLine line;
    line.at = static_cast<uint32_t>(bytes.size());
    bool carried = reader_.Decoder().Converting() ? ReadDocumentLine(hit, line, limit)
                                                  : TakeReadLine(hit, line, limit);
    if (!carried || bytes.size() - line.at > limit) {
        bytes.resize(line.at);
        return -1;
    }
    line.length = static_cast<uint32_t>(bytes.size() - line.at);
    value.lines.push_back(line);
    return static_cast<int32_t>(value.lines.size() - 1);
}

// The line as read: the part before the block and the part after it from the document, the
// rest from the block.
bool CHitCollector::TakeReadLine(const DocumentHit& hit, DocumentLine& line, std::size_t limit) {
    const BlockState& block = reader_.Block();
    std::string& bytes = value_->lineBytes;
    line.start = hit.lineStart;
    if (hit.lineStart < block.blockPos) {
        auto head = static_cast<std::size_t>(block.blockPos - hit.lineStart);
        if (head > limit || !documentBytes_.Append(hit.lineStart, head, bytes))
            return false;
    }
    const char* buffer = reinterpret_cast<const char*>(block.buffer);
    auto from = static_cast<int>(std::max(hit.lineStart, block.blockPos) - block.blockPos);
    auto at = static_cast<int>(hit.pos - block.blockPos);
    const void* feed = std::memchr(buffer + at, '\n', static_cast<std::size_t>(block.count - at));
    int end = feed ? static_cast<int>(static_cast<const char*>(feed) - buffer) : block.count;
    if (static_cast<std::size_t>(end - from) > limit)
        return false;
    bytes.append(buffer + from, static_cast<std::size_t>(end - from));
    line.feed = feed != nullptr;
    // A block shorter than the buffer ends the document.
    if (feed || block.count < block.bufSize - 1)
        return true;
    std::size_t taken = bytes.size() - line.at;
    return documentBytes_.AppendLine(block.blockPos + block.count, limit - taken, bytes, line.feed);
}

// A converted line is read from the document: from just after the line feed before it (the
// block holds the converted one, whose document offset is known) up to the next line feed,
// which must not come before the hit.
bool CHitCollector::ReadDocumentLine(const DocumentHit& hit, DocumentLine& line,
                                     std::size_t limit) {
    const BlockState& block = reader_.Block();
    line.start = 0;
    if (hit.lineStart > 0) {
        if (hit.lineStart - 1 < block.blockPos)
            return false;
        int64_t feedAt = reader_.DocumentOffset(hit.lineStart - 1);
        if (!documentBytes_.LineFeedAt(feedAt))
            return false;
        line.start = feedAt + LineFeedBytes(reader_.Decoder().Encoding());
    }
    const int64_t hitAt = reader_.DocumentOffset(hit.pos);
    if (hitAt < line.start || static_cast<std::size_t>(hitAt - line.start) > limit)
        return false;
    std::string& bytes = value_->lineBytes;
    if (!documentBytes_.AppendLine(line.start, limit, bytes, line.feed))
        return false;
    return line.start + static_cast<int64_t>(bytes.size() - line.at) >= hitAt;
}

// The first shown hit of a document goes on at once: a consumer that stops at a document's
// first hit (or at a line limit) stops the search there, however long the document.
bool CHitCollector::WithinCap() {
    const DocumentHits& value = *value_;
    if (partTaker_ && hitBase_ == 0 && value.hits.size() == 1)
        return HandOnPart();
    std::size_t bytes = value.hits.size() * sizeof(DocumentHit) + value.texts.size();
    if (bytes <= partBytes_)
        return true;
    if (partTaker_)
        return HandOnPart();
    full_ = true;
    return false;
}

bool CHitCollector::HandOnPart() {
    DocumentHits& value = *value_;
    value.encoding = reader_.Decoder().Encoding();
    value.part = true;
    refused_ = !partTaker_(value);
    value.part = false;
    hitBase_ += static_cast<int64_t>(value.hits.size());
    value.ClearHits();
    value.fileEntry = false;
    return !refused_;
}

// The hold taken back is the last one of that hit; the hit itself counts no more.
void CHitCollector::ReleaseHeldLine(int64_t filePos) {
    for (auto hold = holds_.rbegin(); hold != holds_.rend(); ++hold) {
        if (hold->pos == filePos) {
            *hold = holds_.back();
            holds_.pop_back();
            break;
        }
    }
    std::vector<DocumentHit>& hits = value_->hits;
    for (std::size_t i = hits.size(); i-- > 0;) {
        if (hits[i].pos == filePos && !hits[i].released) {
            hits[i].released = true;
            break;
        }
    }
}

// Shown hits stay whatever the answer: only held ones wait for it. A line entry stays when
// a hit still holds it.
bool CHitCollector::CommitPending(int accept) {
    DocumentHits& value = *value_;
    value.encoding = reader_.Decoder().Encoding();
    if (held_) {
        if (accept == 1) {
            for (const Hold& hold : holds_)
                value.hits[hold.entry].listed = true;
            value.committed = true;
        } else {
            // The checks stay counted: a dive handing the value over makes them all.
            for (const DocumentHit& hit : value.hits)
                checks_ += hit.checksBefore;
            value.ClearHits();
            value.fileDropped = value.fileEntry;
            value.fileEntry = false;
        }
        held_ = false;
    }
    holds_.clear();
    return true;
}

void CHitCollector::Finish() {
    value_->checksAfter = static_cast<int>(checks_);
    value_->encoding = reader_.Decoder().Encoding();
}
