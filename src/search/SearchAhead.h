// The dive's side of searching documents ahead of its walk: the pool of worker threads is
// started for a run with threads, takes the walk's place in naming files, and gives the
// value of each file it searched when the dive's walk gets there. The dive then makes the
// stop checks the search made, as many and in the same places, so that a stop cuts the
// value where the search would have stopped on the dive's own thread.
#pragma once

#include "files/DocumentEncoding.h"
#include "files/archives/CArchiveCursor.h"
#include "search/DocumentHits.h"

#include <functional>
#include <memory>

class CDivePool;
class CDocumentSource;
class CMatcher;
class CSearchedAhead;
struct CMemberAhead;
class FindSpec;
struct DiveContext;

class CSearchAhead : private IMembersAhead {
public:
    CSearchAhead();
    ~CSearchAhead();
    CSearchAhead(const CSearchAhead&) = delete;
    CSearchAhead& operator=(const CSearchAhead&) = delete;

    // Starts the workers for a run over the source's walk, none with one thread (or when
    // they cannot start: the dive then searches alone); the source's walker takes the
    // folder searches the walk ahead made. Unless copies of members are kept, the workers
    // search the members of archives too, and the source's cursor asks here for them.
    void Start(CDocumentSource& source, FindSpec& findSpec, const DiveContext& context,
               CMatcher& matcher, int bufSize, bool lineBytes);
    void Stop(CDocumentSource& source);

    // The file of number `index` the walk found, named `path`, once a worker searched it;
    // null when the dive is to search it itself. Given back with Release; asked again before
    // that, the same answer.
    CSearchedAhead* Take(int index, const CDString& path);
    void Release();
    // The dive is done with every file up to `index`.
    void Pass(int index);
    // The value of the archive member the cursor was told is searched, once; null when the
    // dive is to read and search the member itself.
    CMemberAhead* TakeMember();
    // Makes the checks the search of a value made; a stop cuts the value where the search
    // would have stopped, and answers false.
    bool MakeChecksOf(DocumentHits& hits, const std::function<bool()>& stopRequested);

    // How many documents of the last run workers searched ahead of the walk, and how many
    // folder searches the walk ahead made for the dive.
    int SearchedAhead() const { return searchedAhead_; }
    int ListingsTaken() const { return listingsTaken_; }
    // The encodings the documents searched ahead were read in.
    const EncodingCounts& Encodings() const { return encodings_; }

private:
    // The archive's slot is taken at its first member asked for, and let go with the file.
    bool MemberSearched(int index, const char* name, int& progressSteps,
                        const CMemberImage*& image) override;
    void Account(const EncodingCounts& encoding);

    std::unique_ptr<CDivePool> pool_; // none for a serial dive
    CDocumentSource* source_ = nullptr;
    int archiveIndex_ = -1;             // the found file whose slot was asked for
    CSearchedAhead* archive_ = nullptr; // that slot, null when it holds no members
    CMemberAhead* member_ = nullptr;    // the member told searched, not yet taken
    // The file last taken and its slot (null: the dive searches it): the dive may ask twice.
    int takenIndex_ = -1;
    CSearchedAhead* taken_ = nullptr;
    EncodingCounts encodings_{};
    int searchedAhead_ = 0;
    int listingsTaken_ = 0;
};
