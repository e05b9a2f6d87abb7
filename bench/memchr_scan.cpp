// The floor the comparison script measures every search against: one thread reads every
// file under a folder through one 128 KB buffer and does the least work a search could do
// on each block.
//
// usage: memchr_scan --read|--memchr|--memmem WORD FOLDER
//   --read         read only
//   --memchr       memchr for a byte the corpus never holds (NUL)
//   --memmem WORD  count the occurrences of WORD (raw bytes), also across block borders
// Prints one line: "files F bytes B hits H". Names beginning with a period are skipped,
// as a dive skips them; links to folders are not followed.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

enum class Mode { read, memchr, memmem };

struct Totals {
    unsigned long long files = 0;
    unsigned long long bytes = 0;
    unsigned long long hits = 0;
    int errors = 0;
};

static constexpr size_t kBlockSize = 128 * 1024;

class Scanner {
public:
    Scanner(Mode mode, std::string word) : mode_(mode), word_(std::move(word)) {
        // Room before the block for the tail of the previous one, so a word that straddles
        // two blocks is still found.
        buffer_.resize(word_.size() + kBlockSize);
    }

    void ScanFolder(const std::string& folder) {
        DIR* dir = opendir(folder.c_str());
        if (dir == nullptr) {
            Report(folder, "cannot open folder");
            return;
        }
        std::vector<std::string> folders;
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::string path = folder + "/" + entry->d_name;
            struct stat info;
            if (lstat(path.c_str(), &info) != 0) {
                Report(path, strerror(errno));
                continue;
            }
            if (S_ISDIR(info.st_mode))
                folders.push_back(path);
            else if (S_ISREG(info.st_mode) || (S_ISLNK(info.st_mode) && IsFileBehindLink(path)))
                ScanFile(path);
        }
        closedir(dir);
        for (const std::string& sub : folders)
            ScanFolder(sub);
    }

    const Totals& totals() const { return totals_; }

private:
    static bool IsFileBehindLink(const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }

    void ScanFile(const std::string& path) {
        int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0) {
            Report(path, strerror(errno));
            return;
        }
        ++totals_.files;
        size_t carried = 0; // bytes of the previous block kept in front of this one
        char* block = buffer_.data() + word_.size();
        for (;;) {
            ssize_t got = read(fd, block, kBlockSize);
            if (got < 0) {
                Report(path, strerror(errno));
                break;
            }
            if (got == 0)
                break;
            totals_.bytes += static_cast<unsigned long long>(got);
            carried = ScanBlock(block, static_cast<size_t>(got), carried);
        }
        close(fd);
    }

    // Answers how many bytes of this block's tail were moved in front of the next block.
    size_t ScanBlock(char* block, size_t count, size_t carried) {
        if (mode_ == Mode::memchr) {
            if (memchr(block, '\0', count) != nullptr)
                ++totals_.hits;
            return 0;
        }
        if (mode_ == Mode::read)
            return 0;
        const size_t n = word_.size();
        const char* start = block - carried;
        const char* end = block + count;
        for (const char* p = start; p + n <= end;) {
            const void* found = ::memmem(p, static_cast<size_t>(end - p), word_.data(), n);
            if (found == nullptr)
                break;
            ++totals_.hits;
            p = static_cast<const char*>(found) + n;
        }
        // Keep the last n - 1 bytes: a word that ends in the next block starts there.
        size_t keep = std::min(n - 1, static_cast<size_t>(end - start));
        memmove(block - keep, end - keep, keep);
        return keep;
    }

    void Report(const std::string& path, const char* reason) {
        ++totals_.errors;
        fprintf(stderr, "memchr_scan: %s: %s\n", path.c_str(), reason);
    }

    Mode mode_;
    std::string word_;
    std::vector<char> buffer_;
    Totals totals_;
};

static int Usage() {
    fputs("usage: memchr_scan --read|--memchr|--memmem WORD FOLDER\n", stderr);
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    std::string option = argv[1];
    Mode mode;
    std::string word;
    int next = 2;
    if (option == "--read") {
        mode = Mode::read;
    } else if (option == "--memchr") {
        mode = Mode::memchr;
    } else if (option == "--memmem" && argc == 4 && argv[2][0] != '\0') {
        mode = Mode::memmem;
        word = argv[next++];
    } else {
        return Usage();
    }
    if (next != argc - 1)
        return Usage();
    Scanner scanner(mode, word);
    std::string folder = argv[next];
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    scanner.ScanFolder(folder);
    const Totals& t = scanner.totals();
    printf("files %llu bytes %llu hits %llu\n", t.files, t.bytes, t.hits);
    return t.errors == 0 ? 0 : 2;
}
