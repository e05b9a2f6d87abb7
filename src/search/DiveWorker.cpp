#include "search/DiveWorker.h"

#include "core/match/Matcher.h"
#include "files/archives/ArchiveTypes.h"
#include "files/archives/ArchiverProgress.h"
#include "files/archives/MemberName.h"
#include "platform/Ports.h"
#include "platform/StopToken.h"
#include "search/FindSpec.h"

#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

EncodingCounts CountsSince(const EncodingCounts& before, const EncodingCounts& now) {
    EncodingCounts counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = now[i] - before[i];
    return counts;
}

} // namespace

CDiveWorker::CDiveWorker(const CStopToken& stop, const DiveReading& reading)
    : stop_(stop), reading_(reading), collector_(reader_, [&stop] { return stop.Requested(); }) {
    collector_.SetTexts(
        {reading.countLines, reading.lineText, reading.maxLineText, reading.lineBytes});
}

bool CDiveWorker::Prepare(FindSpec& findSpec) {
    try {
        if (findSpec.fMetaChars && !findSpec.CompileKeywordInto(expr_))
            return false;
        if (holder_.PrepareMatcher(findSpec, &expr_) == 0)
            return false;
        reader_.AllocateBuffer(reading_.bufSize);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    }
    reader_.SetLineOptions(reading_.countLines, reading_.lineText, reading_.maxLineText);
    reader_.Decoder().SetChoice(reading_.encodings);
    reader_.Decoder().SetHitCharacter(reading_.hitCharacter);
    reader_.Decoder().SetPrivateForms(findSpec.PrivateForms());
    return true;
}

CSearchedAhead::Outcome CDiveWorker::Search(CSearchedAhead& ahead) {
    bool collected = false;
    if (!ahead.leftToDive || reading_.archiveMembers) {
        try {
            collected = ahead.leftToDive ? CollectArchive(ahead) : Collect(ahead);
        } catch (...) {
            // Whatever went wrong here goes wrong again when the dive searches the document
            // itself, and is reported there.
            collected = false;
        }
    }
    reader_.Close();
    return collected ? CSearchedAhead::Outcome::handOver : CSearchedAhead::Outcome::searchHere;
}

// A document that cannot be opened is left to the dive, which asks the user what to do. So is
// one whose reading failed: the dive's own reading logs it and goes on.
// A document with too many hits to hold until the dive gets there is left to the dive too,
// which hands its hits on in parts.
bool CDiveWorker::Collect(CSearchedAhead& ahead) {
    reader_.File().SetPath(ahead.path);
    if (!reader_.Open(CFile::modeRead | CFile::shareDenyNone) &&
        !reader_.Open(CFile::modeRead | CFile::shareCompat))
        return false;
    reader_.File().StatusAtOpen(ahead.status);
    ahead.status.statusRead = true;
    if (!SearchOpen(ahead.hits, ahead.encoding)) {
        ahead.Forget();
        return false;
    }
    if (ahead.hits.fileEntry)
        ahead.file.TakeOver(reader_.File());
    return true;
}

bool CDiveWorker::SearchOpen(DocumentHits& hits, EncodingCounts& encoding) {
    EncodingCounts before = reader_.Decoder().Counts();
    collector_.Start(hits);
    int answer = holder_.Matcher()->SearchDocument(collector_);
    collector_.Finish();
    if (collector_.Full() || answer == 0 || !reader_.File().IsOpen() || stop_.Requested())
        return false;
    encoding = CountsSince(before, reader_.Decoder().Counts());
    return true;
}

// The archive's members in the order of its list, as the dive's archiver lists them; nested
// archives, members that cannot be read or searched here and those past the memory bound
// are left to the dive, which reads them itself (and logs what goes wrong). Nothing is
// logged here.
bool CDiveWorker::CollectArchive(CSearchedAhead& ahead) {
    CArchiver* archiver = ArchiverFor(ahead.path);
    if (!archiver)
        return false;
    ScopedThreadLog quiet(nullptr);
    archiver->current.SetPath(ahead.path);
    archiver->currentImage = -1;
    uint64_t room = kArchiveBytes;
    int index = 0;
    std::unordered_map<std::string, int> seen; // members of each path listed so far
    for (bool found = archiver->FindFirst("*.*", true); found && !stop_.Requested();
         found = archiver->FindNext(), ++index) {
        const FindRecord& record = archiver->findData;
        int occurrence = ++seen[record.name];
        uint64_t size = (uint64_t{record.sizeHigh} << 32) | record.sizeLow;
        if (size > room || (record.attributes & FileAttr::Folder) ||
            IsArchiveExtension(CDFile(record.name).GetExtension()) ||
            MemberPathRefusal(record.name) != 0)
            continue;
        CMemberAhead& member = ahead.members.emplace_back();
        member.index = index;
        member.name = record.name;
        if (!CollectMember(*archiver, occurrence, member)) {
            ahead.members.pop_back();
            continue;
        }
        if (member.hits.fileEntry)
            room -= size;
        else
            member.image.Close();
    }
    return !stop_.Requested();
}

bool CDiveWorker::CollectMember(CArchiver& archiver, int occurrence, CMemberAhead& member) {
    CCountedProgress progress;
    int read = archiver.ReadMemberQuietly(member.name, occurrence, member.image);
    member.progressSteps = progress.Steps();
    if (read != erOk)
        return false;
    reader_.File().SetPath(member.name);
    if (!reader_.OpenDescriptor(ReopenImage(member.image.Descriptor())))
        return false;
    bool searched = SearchOpen(member.hits, member.encoding);
    reader_.Close();
    return searched;
}

CArchiver* CDiveWorker::ArchiverFor(const CDString& archivePath) {
    int type = ArchiveTypeOf(CDFile(archivePath).GetExtension());
    if (type != atLzh && type != atZip)
        return nullptr;
    std::unique_ptr<CArchiver>& archiver = archivers_[type];
    if (!archiver) {
        archiver = std::make_unique<CArchiver>(MakeArchiverLibrary(type));
        archiver->Init(type, "", true);
    }
    return archiver->IsLoaded() ? archiver.get() : nullptr;
}
