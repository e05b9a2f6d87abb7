#include "search/RecordingTarget.h"

#include "files/DocumentReader.h"
#include "platform/StopToken.h"
#include "search/DocumentRecording.h"

#include <algorithm>
#include <cstring>

int CRecordingTarget::ReadBlock() {
    return reader_.ReadBlock();
}

const BlockState& CRecordingTarget::Block() const {
    return reader_.Block();
}

RecordedCall& CRecordingTarget::Add(int kind, int value) {
    std::vector<RecordedCall>& calls = recording_->calls;
    full_ = full_ || calls.size() * sizeof(RecordedCall) + recording_->bytes.size() > kMaxRecording;
    RecordedCall& call = calls.emplace_back();
    call.kind = static_cast<RecordedCall::Kind>(kind);
    call.value = value;
    call.encoding = reader_.Decoder().Encoding();
    return call;
}

// Checks in a row are one entry: a long document makes many between its hits.
bool CRecordingTarget::CheckCancel() {
    std::vector<RecordedCall>& calls = recording_->calls;
    if (!calls.empty() && calls.back().kind == RecordedCall::cancelChecks)
        ++calls.back().value;
    else
        Add(RecordedCall::cancelChecks, 1);
    return full_ || stop_.Requested();
}

bool CRecordingTarget::AddFileHit(int mode) {
    Add(RecordedCall::fileHit, mode);
    return true;
}

bool CRecordingTarget::AddLineHit(int64_t filePos, const unsigned char* hit, int mode) {
    CDocumentReader::LineInfo info = reader_.LineAt(filePos);
    int textAt = KeepLineText(info.text);
    int left = 0;
    int hitAt = KeepHitBytes(hit, left);
    RecordedCall& call = Add(RecordedCall::lineHit, mode);
    call.pos = filePos;
    call.line = info.line;
    call.textAt = textAt;
    call.hitAt = hitAt;
    call.hitLeft = left;
    call.lineStart = reader_.Block().lineStartPos;
    call.documentOffset = reader_.DocumentOffset(filePos);
    call.documentEnd = reader_.DocumentOffset(filePos + hitLength_);
    return !full_;
}

void CRecordingTarget::ReleaseHeldLine(int64_t filePos) {
    Add(RecordedCall::releaseLine, 0).pos = filePos;
}

void CRecordingTarget::NoteHitLength(int length) {
    hitLength_ = length;
    Add(RecordedCall::hitLength, length);
}

bool CRecordingTarget::CommitPending(int accept) {
    Add(RecordedCall::commit, accept);
    return true;
}

// A line text is read up to its line break or its 0 byte, whichever comes first.
int CRecordingTarget::KeepLineText(const char* text) {
    if (!text)
        return -1;
    std::string& bytes = recording_->bytes;
    int at = static_cast<int>(bytes.size());
    bytes.append(text, std::strcspn(text, "\r\n"));
    bytes.push_back('\0');
    return at;
}

// The result list reads the bytes from the hit on, never past the end of the block and
// never more than a line text holds.
int CRecordingTarget::KeepHitBytes(const unsigned char* hit, int& left) {
    const BlockState& block = reader_.Block();
    int64_t inBlock = block.buffer ? block.buffer + block.count - hit : 0;
    left = static_cast<int>(std::clamp<int64_t>(inBlock, 0, maxHitBytes_));
    std::string& bytes = recording_->bytes;
    int at = static_cast<int>(bytes.size());
    bytes.append(reinterpret_cast<const char*>(hit), static_cast<std::size_t>(left));
    bytes.push_back('\0');
    return at;
}
