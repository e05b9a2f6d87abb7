// Block reading of a 200 MB document with line counting, next to a bare read() loop over
// the same file with the same buffer: the difference is what ReadBlock costs on top of the
// system. The document is generated once in the temporary folder and kept for later runs.
#include "files/DocumentReader.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int64_t kDocumentSize = 200LL * 1024 * 1024;
constexpr int kBufSize = 100 * 1024; // the default read size

// Lines of 20 to 120 bytes of ASCII and double-byte text, like a source or text file.
void Generate(const std::string& path) {
    std::string temporary = path + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        std::abort();
    std::string line;
    unsigned seed = 1;
    for (int64_t written = 0; written < kDocumentSize;
         written += static_cast<int64_t>(line.size())) {
        seed = seed * 1103515245u + 12345u;
        int length = 20 + static_cast<int>((seed >> 16) % 100);
        line.clear();
        while (static_cast<int>(line.size()) < length)
            line += (seed >> 8) % 3 == 0 ? "\x95\x5C\x8E\xA6" : "text ";
        line += '\n';
        if (written + static_cast<int64_t>(line.size()) > kDocumentSize)
            line.resize(static_cast<std::size_t>(kDocumentSize - written));
        std::fwrite(line.data(), 1, line.size(), out);
    }
    if (std::fclose(out) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0)
        std::abort();
}

const std::string& DocumentPath() {
    static const std::string path = [] {
        const char* tmpdir = std::getenv("TMPDIR");
        std::string p =
            std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/zolvane-readblock-200mb.txt";
        struct stat st;
        if (stat(p.c_str(), &st) != 0 || st.st_size != kDocumentSize)
            Generate(p);
        return p;
    }();
    return path;
}

void BM_BareRead(benchmark::State& state) {
    const std::string& path = DocumentPath();
    std::vector<char> buffer(kBufSize);
    int64_t bytes = 0;
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_RDONLY);
        for (ssize_t got; (got = ::read(fd, buffer.data(), kBufSize - 1)) > 0;)
            bytes += got;
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(bytes);
}

void BM_ReadBlockCountingLines(benchmark::State& state) {
    CDocumentReader reader;
    reader.AllocateBuffer(kBufSize);
    reader.SetLineOptions(true, true, 128);
    reader.File().SetPath(DocumentPath().c_str());
    int64_t bytes = 0;
    for (auto _ : state) {
        if (!reader.Open(CFile::modeRead | CFile::shareDenyNone)) {
            state.SkipWithError("cannot open the document");
            return;
        }
        for (int r; (r = reader.ReadBlock()) > 0;)
            bytes += r - reader.Block().scanStart;
        reader.Close();
        benchmark::DoNotOptimize(reader.Block().curLine);
    }
    state.SetBytesProcessed(bytes);
}

} // namespace

BENCHMARK(BM_BareRead)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadBlockCountingLines)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
