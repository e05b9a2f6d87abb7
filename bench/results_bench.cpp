// The result list at the sizes a large dive reaches: adding line hits, rebuilding the rows
// of each view type, sorting one folder of many files in each mode.
#include "platform/ProfileFile.h"
#include "results/CFindList.h"
#include "results/EntrySorter.h"
#include "results/HeadlessListBox.h"
#include "search/DocumentHits.h"
#include "search/FindSpec.h"
#include "settings/Options.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kHits = 10000;

// What the search of one document of kHits lines gives, each line holding one hit.
DocumentHits BenchDocument() {
    DocumentHits hits;
    hits.file.folderSerial = 1;
    hits.file.SetFile("/bench/folder/document.txt");
    hits.fileEntry = true;
    int64_t lineStart = 0;
    for (int i = 0; i < kHits; ++i) {
        std::string line = "some text before the hit and some after it, line " + std::to_string(i);
        DocumentHit hit;
        hit.line = i + 1;
        hit.lineStart = lineStart;
        hit.pos = hit.documentOffset = lineStart + 22;
        hit.length = 3;
        hit.documentEnd = hit.pos + 3;
        hit.textAt = static_cast<uint32_t>(hits.texts.size());
        hit.textLength = static_cast<uint16_t>(line.size());
        hit.listed = true;
        hits.texts += line;
        hits.hits.push_back(hit);
        lineStart += static_cast<int64_t>(line.size()) + 1;
    }
    return hits;
}

FindSpec& TheFindSpec() {
    static FindSpec findSpec(CProfileFile::Open(""));
    return findSpec;
}

struct Results {
    Results() : list(TheFindSpec()) {
        Options().iMaxLines = kHits;
        list.Create(rows);
    }
    HeadlessListBox rows{40};
    CFindList list;
    DocumentHits document = BenchDocument();
};

void AddHits(Results& results) {
    results.list.ResetResults();
    results.list.TakeDocument(results.document);
}

void BM_AddLineHits(benchmark::State& state) {
    Results results;
    AddHits(results); // the block grows once
    for (auto _ : state)
        AddHits(results);
    state.SetItemsProcessed(state.iterations() * kHits);
}
BENCHMARK(BM_AddLineHits)->Unit(benchmark::kMillisecond);

// Element i becomes an entry of that path, directory data and text (the array owns the
// records of its elements, so they are written by copying an entry in).
void Put(CListEntryArray& array, int i, const std::string& path, int32_t lineOrOpen,
         const char* text = "", uint32_t size = 0, int32_t lastWrite = 0) {
    CDFileExp file(path.c_str());
    file.sizeLow = size;
    file.lastWrite = lastWrite;
    CDString lineText(text);
    if (!array.CopyInto(i, ListEntry{&file, &lineText, lineOrOpen, 0}))
        std::abort();
}

// 100 folders of 10 files of 10 lines: 10,000 line rows, and 11,100 rows in the tree view.
void FillTree(CFindList& list) {
    CListEntryArray& array = list.Array();
    array.SetSize(100 * (1 + 10 * 11));
    int i = 0;
    for (int folder = 0; folder < 100; ++folder) {
        Put(array, i++, "/tree/folder" + std::to_string(99 - folder) + "/", 1);
        for (int file = 0; file < 10; ++file) {
            Put(array, i++, "file" + std::to_string(file) + ".txt", 1);
            for (int line = 0; line < 10; ++line)
                Put(array, i++, "", line + 1, "a line of text");
        }
    }
}

void BM_RebuildRows(benchmark::State& state) {
    Results results;
    FillTree(results.list);
    Options().fDir = static_cast<int>(state.range(0) >> 1);
    Options().fFile = static_cast<int>(state.range(0) & 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(results.list.RebuildRows());
    state.counters["rows"] = results.rows.GetCount();
    Options().fDir = Options().fFile = 1;
}
// 3 tree, 0 list, 2 by path, 1 by file
BENCHMARK(BM_RebuildRows)->Arg(3)->Arg(0)->Arg(2)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SortFiles(benchmark::State& state) {
    CListEntryArray array;
    array.SetSize(kHits + 1);
    Put(array, 0, "/sort/", 0);
    for (int i = 1; i <= kHits; ++i) {
        unsigned mixed = static_cast<unsigned>(i) * 2654435761u;
        Put(array, i, "name" + std::to_string(mixed % 100000) + "." + std::to_string(mixed % 7), 0,
            "", mixed % 5000, static_cast<int32_t>(mixed % 1000));
    }
    array.nSortMode = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CEntrySorter(array).SortAll(true));
    state.SetItemsProcessed(state.iterations() * kHits);
}
// 1 name, 2 extension, 3 size, 4 date
BENCHMARK(BM_SortFiles)->DenseRange(smName, smDate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
