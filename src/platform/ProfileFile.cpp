/*
 * Reads and edits a settings file of [section] headers and key=value lines, kept in memory line by
 * line so that untouched lines keep their text. Open answers one shared object per normalized path
 * and takes in changes made on disk since. The getters read the copy in memory; every change goes
 * through Apply, which refreshes the copy, edits it and then writes the file, or leaves the
 * writing to the end of a batch. A write replaces the whole file by renaming a temporary one over
 * it. If it fails, the copy is rebuilt from the bytes last known to be on disk.
 */
#include "platform/ProfileFile.h"

#include "platform/CFile.h"
#include "platform/Cp932.h"
#include "platform/ErrorText.h"
#include "platform/StringIds.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

// Blank lines, comments and lines without a key are of kind Other: lookups pass them by, but
// Serialize writes their text back.
struct Line {
    enum Kind { Other, Section, Entry };
    Kind kind = Other;
    std::string text;  // the line as the file holds it, without its line break
    std::string name;  // section name or key, trimmed
    std::string value; // an entry's value, trimmed
    bool operator==(const Line&) const = default;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Neither a space nor a tab can be the second byte of a CP932 character, so trimming byte by byte
// from the end cannot split one.
std::string Trim(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Offset of the last ']' that is a character of its own (0x5D is also a trail byte).
std::size_t LastClosingBracket(const std::string& text) {
    std::size_t found = std::string::npos;
    // The scan must run forward: read from the end, a 0x5D byte does not show whether a lead byte
    // stands before it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsCp932LeadByte(static_cast<unsigned char>(text[i])))
            ++i;
        else if (text[i] == ']')
            found = i;
    }
    return found;
}

// At most `limit` bytes, without a lead byte whose trail byte was cut away.
std::string CutToCharacters(const std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    std::size_t end = 0;
    while (end < limit) {
        // With a limit of 3 and two double-byte characters, the first moves `end` to 2; the second
        // would need 4, so 2 bytes are kept.
        std::size_t width = IsCp932LeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
        if (end + width > limit)
            break;
        end += width;
    }
    return text.substr(0, end);
}

// Sorts a line by its trimmed form, but keeps the untrimmed text. The first '=' divides, so " Key
// = a=b " gives the name "Key" and the value "a=b". A '[' line without a closing bracket is no
// section and may still be an entry.
Line ClassifyLine(std::string text) {
    Line line;
    std::string trimmed = Trim(text);
    std::size_t close =
        trimmed.empty() || trimmed[0] != '[' ? std::string::npos : LastClosingBracket(trimmed);
    std::size_t equals = text.find('=');
    if (close != std::string::npos) {
        line.kind = Line::Section;
        line.name = Trim(trimmed.substr(1, close - 1));
    } else if (equals != std::string::npos && !trimmed.empty() && trimmed[0] != ';') {
        line.name = Trim(text.substr(0, equals));
        line.value = Trim(text.substr(equals + 1));
        line.kind = line.name.empty() ? Line::Other : Line::Entry;
    }
    line.text = std::move(text);
    return line;
}

Line MakeEntry(const std::string& key, const char* value) {
    // Goes through ClassifyLine so that an entry made here has the same trimmed fields as one read
    // back from the file.
    return ClassifyLine(key + "=" + value);
}

// Reads the leading decimal digits and ignores what follows: "12abc" gives 12 and "abc" gives 0.
// Numbers out of range are clamped to INT_MIN or INT_MAX.
int ParseInt(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps `value` far from overflowing. The limit is one above INT_MAX because
        // 2147483648 is still needed for the negative end of the range.
        if (value > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    if (negative)
        value = -value;
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// A name as the lookups compare it: ASCII letters folded, double-byte characters kept whole.
void AppendFolded(std::string& out, const char* name) {
    for (std::size_t i = 0; name[i] != '\0'; ++i) {
        // A trail byte can have the value of an ASCII capital; folding it would make two different
        // characters compare equal.
        if (IsCp932LeadByte(static_cast<unsigned char>(name[i])) && name[i + 1] != '\0') {
            out += name[i];
            out += name[++i];
        } else {
            out += AsciiLower(name[i]);
        }
    }
}

// The zero byte keeps the two names apart: without it, section "ab" with key "c" would equal
// section "a" with key "bc". A null key gives the form under which the section itself is indexed.
std::string LookupKey(const char* section, const char* key) {
    std::string folded;
    AppendFolded(folded, section);
    folded += '\0';
    if (key)
        AppendFolded(folded, key);
    return folded;
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than offered, so the loop goes on from where it stopped. An
        // interrupted call is simply repeated.
        ssize_t written = ::write(fd, p, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A replacement keeps the permissions of the file it replaces; a new file gets the usual
// permissions for the process's umask.
bool GiveModeOf(int fd, const std::string& path) {
    struct stat old;
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        // The temporary file is made by mkostemp with access for its owner alone, so the mode has
        // to be set before the rename.
        mode = old.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, hence the second call that puts it back. A mask
        // of 022 gives 0666 & ~022 = 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    return ::fchmod(fd, mode) == 0;
}

// Makes the rename itself durable. The new content is already in place when this fails,
// so a failure here is no failure of the write.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Brings different spellings of a path to one registry key. Links are resolved too, so that the
// rename of a write replaces the file a link points to and not the link. An empty path stays
// empty, which Apply takes as having no file. The last parts of the path need not exist yet.
std::string NormalizePath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec)
        return path;
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    return (ec ? absolute.lexically_normal() : resolved).string();
}

} // namespace

struct CProfileFile::Document {
    std::vector<Line> lines;
    bool crlf = false; // the file's line breaks; new files get plain line feeds
    // The index is left out of the comparison, since it is derived from the lines and may not be
    // built yet.
    bool operator==(const Document& other) const {
        return crlf == other.crlf && lines == other.lines;
    }

    // Where the first section of each name stands, and where the first entry of each key
    // stands in it (counted from the section's header), built on the first lookup after a
    // change of the lines: a settings file with tens of thousands of keys is read in linear
    // time. Every change that moves lines other than by EntryInserted calls Changed.
    mutable std::unordered_map<std::string, std::size_t> sections;
    mutable std::unordered_map<std::string, std::size_t> keys;
    mutable bool indexed = false;

    void BuildIndex() const {
        Changed();
        std::string section;
        std::size_t header = 0;
        bool first = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (line.kind == Line::Section) {
                section = LookupKey(line.name.c_str(), nullptr);
                header = i;
                // emplace keeps the first header of a name and answers false for a repeated one,
                // whose entries are then skipped. Entries before the first header are skipped as
                // well, and a repeated key keeps its first place.
                first = sections.emplace(section, i).second;
            } else if (line.kind == Line::Entry && first) {
                std::string key = section;
                AppendFolded(key, line.name.c_str());
                keys.emplace(std::move(key), i - header);
            }
        }
        indexed = true;
    }
    void Changed() const {
        sections.clear();
        keys.clear();
        indexed = false;
    }
    // A line was inserted at `at` after the last entry of the first section of its name: only
    // the sections after it move, so that writing many new keys stays linear in the file.
    void EntryInserted(std::size_t at, const char* section, const char* key) {
        if (!indexed)
            return;
        // Key offsets need no change, because the new line stands behind the indexed entries of
        // its own section and the later sections move as a whole.
        for (auto& [name, header] : sections)
            if (header >= at)
                ++header;
        keys.emplace(LookupKey(section, key), at - sections.at(LookupKey(section, nullptr)));
    }
    std::size_t Lookup(const char* section, const char* key) const {
        if (!indexed)
            BuildIndex();
        auto header = sections.find(LookupKey(section, nullptr));
        if (header == sections.end())
            return std::string::npos;
        if (!key)
            return header->second;
        auto found = keys.find(LookupKey(section, key));
        // The stored offset becomes a line number again by adding the header's current place.
        return found == keys.end() ? std::string::npos : header->second + found->second;
    }

    // First line of the first section of that name, or npos.
    std::size_t FindSection(const char* section) const { return Lookup(section, nullptr); }
    // One past the last line of the section starting at `header`.
    std::size_t SectionEnd(std::size_t header) const {
        // Comments and blank lines before the next header belong to the section. The scan does not
        // use the index, so EraseSection may call it after Changed.
        std::size_t i = header + 1;
        while (i < lines.size() && lines[i].kind != Line::Section)
            ++i;
        return i;
    }
    const Line* FindEntry(const char* section, const char* key) const {
        std::size_t at = Lookup(section, key);
        return at == std::string::npos ? nullptr : &lines[at];
    }
    // Answers whether the lines changed, which decides whether Apply writes the file. An existing
    // entry is replaced in its place, so the index stays valid.
    bool SetEntry(const char* section, const char* key, const char* value) {
        Line* existing = const_cast<Line*>(FindEntry(section, key));
        if (existing) {
            // The key keeps the spelling of the file. The comparison covers the text too: setting
            // 1 over "a=1" is no change, but over "a = 1" it is, and the line becomes "a=1".
            Line entry = MakeEntry(existing->name, value);
            if (entry == *existing)
                return false;
            *existing = std::move(entry);
            return true;
        }
        std::size_t header = FindSection(section);
        if (header == std::string::npos) {
            // The header is indexed before it is added, while lines.size() is still its future
            // place. With 20 lines it gets 20, the entry is announced at 21, and its offset is 1.
            if (indexed)
                sections.emplace(LookupKey(section, nullptr), lines.size());
            lines.push_back(ClassifyLine(std::string("[") + section + "]"));
            EntryInserted(lines.size(), section, key);
            lines.push_back(MakeEntry(key, value));
            return true;
        }
        // After the last non-blank line of the section, so blank lines between sections stay.
        std::size_t at = SectionEnd(header);
        while (at > header + 1 && Trim(lines[at - 1].text).empty())
            --at;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), MakeEntry(key, value));
        EntryInserted(at, section, key);
        return true;
    }
    void EraseSection(std::size_t header) {
        Changed();
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                    lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
    }
    // All lines get the same kind of break, the last one included, even when the file read had
    // mixed breaks or none at its end.
    std::string Serialize() const {
        const char* lineBreak = crlf ? "\r\n" : "\n";
        std::string out;
        for (const Line& line : lines)
            out.append(line.text).append(lineBreak);
        return out;
    }
    static Document FromBytes(const std::string& bytes) {
        Document doc;
        std::size_t first = bytes.find('\n');
        // The first line break decides for the whole file: "a\r\nb\n" is written back as
        // "a\r\nb\r\n".
        doc.crlf = first != std::string::npos && first > 0 && bytes[first - 1] == '\r';
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                end = bytes.size();
            std::size_t textEnd = (end > start && bytes[end - 1] == '\r') ? end - 1 : end;
            doc.lines.push_back(ClassifyLine(bytes.substr(start, textEnd - start)));
            start = end + 1;
        }
        return doc;
    }
};

// A new object is not read until it is first used; one opened before is checked against the disk
// here. Entries are not removed from the registry, so the reference stays valid until the program
// ends.
CProfileFile& CProfileFile::Open(const std::string& path) {
    static std::map<std::string, std::unique_ptr<CProfileFile>> registry;
    std::string key = NormalizePath(path);
    auto found = registry.find(key);
    if (found == registry.end())
        found = registry.emplace(key, std::unique_ptr<CProfileFile>(new CProfileFile(key))).first;
    else
        found->second->Revalidate();
    return *found->second;
}

CProfileFile::CProfileFile(std::string path)
    : path_(std::move(path)), doc_(std::make_unique<Document>()) {}

CProfileFile::~CProfileFile() = default;

void CProfileFile::EnsureLoaded() {
    if (!loaded_)
        Adopt(ReadDisk());
}

// Takes in what somebody else wrote to the file since this copy last read or wrote it.
// Pending batch writes win over the disk until the batch ends.
void CProfileFile::Revalidate() {
    // With a change waiting in a batch, or with a private copy, the document in memory holds edits
    // that the disk lacks, and reading again would lose them.
    if (!loaded_ || batchChanged_ || privateCopy_)
        return EnsureLoaded();
    DiskRead now = ReadDisk();
    // Whole contents are compared, not file times. Equal bytes keep the parsed lines and their
    // index; a failed read, now or last time, is taken in anew so that the error state is current.
    if (!readFailed_ && now.state != DiskRead::Failed && now.state == diskState_ &&
        now.bytes == diskBytes_)
        return;
    Adopt(now);
}

CProfileFile::DiskRead CProfileFile::ReadDisk() const {
    DiskRead result;
    if (path_.empty())
        return result;
    // A FIFO in the settings file's place must not hold the program up at its start.
    int error = 0;
    int fd = OpenRegularFile(path_.c_str(), error);
    if (fd < 0) {
        // A missing file or folder is not recorded as an error, so a first write can create it.
        if (error != ENOENT && error != ENOTDIR) {
            result.state = DiskRead::Failed;
            result.error = error;
        }
        return result;
    }
    result.state = DiskRead::Read;
    char chunk[16384];
    ssize_t got;
    while ((got = ::read(fd, chunk, sizeof chunk)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Bytes read before the error stay in the result, but Adopt ignores them for a failed
            // read, so half a file does not become the document.
            result.state = DiskRead::Failed;
            result.error = errno;
            break;
        }
        result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return result;
}

// After a failed read the document is empty and the getters answer their defaults. readFailed_
// then makes Apply refuse changes; otherwise the file would be overwritten with little more than
// the new entry.
void CProfileFile::Adopt(const DiskRead& read) {
    loaded_ = true;
    ++parseCount_;
    readFailed_ = read.state == DiskRead::Failed;
    diskState_ = read.state;
    diskBytes_ = readFailed_ ? std::string() : read.bytes;
    *doc_ = readFailed_ ? Document() : Document::FromBytes(read.bytes);
    lastError_ = readFailed_
                     ? FailureOn(IDS_SETTINGS_CANNOT_READ, path_, OpenErrorReason(read.error))
                     : Reason();
}

// Reads the copy in memory without checking the disk, so changes by others show after the next
// Open or write. The default is trimmed and cut like a stored value.
std::string CProfileFile::GetString(const char* section, const char* key,
                                    const char* defaultValue) {
    EnsureLoaded();
    const Line* entry = doc_->FindEntry(section, key);
    return CutToCharacters(entry ? entry->value : Trim(defaultValue ? defaultValue : ""),
                           kProfileValueMax);
}

int CProfileFile::GetInt(const char* section, const char* key, int defaultValue) {
    EnsureLoaded();
    const Line* entry = doc_->FindEntry(section, key);
    // Only a missing or empty value gives the default; a text without leading digits gives 0.
    if (!entry || entry->value.empty())
        return defaultValue;
    return ParseInt(entry->value);
}

// Lists the keys of the first section of that name in file order and spelling; a key that stands
// there twice appears twice.
std::vector<std::string> CProfileFile::GetKeys(const char* section) {
    EnsureLoaded();
    std::vector<std::string> keys;
    std::size_t header = doc_->FindSection(section);
    if (header == std::string::npos)
        return keys;
    for (std::size_t i = header + 1, end = doc_->SectionEnd(header); i < end; ++i)
        if (doc_->lines[i].kind == Line::Entry)
            keys.push_back(doc_->lines[i].name);
    return keys;
}

// Each change answers whether it changed the document. Nothing is copied for a write: after
// a failed write the copy is taken again from what the disk holds, which is what it held
// before the change (or the batch) began.
template <class Change> bool CProfileFile::Apply(Change change) {
    // Refreshing first puts the change on top of what others have written meanwhile, since the
    // write replaces the whole file.
    Revalidate();
    if (path_.empty() || readFailed_) {
        if (path_.empty())
            lastError_ = Reason(IDS_SETTINGS_NO_FILE);
        // Inside a batch the refusal is remembered, so that EndBatch reports it even if the caller
        // ignores this answer.
        batchFailed_ = batchDepth_ > 0;
        return false;
    }
    bool changed = change(*doc_);
    // Changes to a private copy stay in memory and are not written.
    if (privateCopy_)
        return true;
    if (batchDepth_ > 0) {
        batchChanged_ = batchChanged_ || changed;
        return true;
    }
    // A change that alters nothing succeeds without touching the disk.
    if (!changed || Flush())
        return true;
    TakeDiskCopy();
    return false;
}

void CProfileFile::TakeDiskCopy() {
    *doc_ = diskState_ == DiskRead::Read ? Document::FromBytes(diskBytes_) : Document();
}

bool CProfileFile::WriteString(const char* section, const char* key, const char* value) {
    return Apply([&](Document& doc) { return doc.SetEntry(section, key, value ? value : ""); });
}

bool CProfileFile::WriteInt(const char* section, const char* key, int value) {
    return WriteString(section, key, std::to_string(value).c_str());
}

bool CProfileFile::DeleteSection(const char* section) {
    return Apply([&](Document& doc) {
        bool erased = false;
        // Each section is looked up afresh because erasing moves the lines and drops the index.
        // The loop ends when no section of that name, repeated ones included, is left.
        for (std::size_t at; (at = doc.FindSection(section)) != std::string::npos; erased = true)
            doc.EraseSection(at);
        return erased;
    });
}

bool CProfileFile::DeleteKey(const char* section, const char* key) {
    return Apply([&](Document& doc) {
        std::size_t at = doc.Lookup(section, key);
        if (at == std::string::npos)
            return false;
        // Lines below move up by one, which the stored header places do not follow, so the index
        // is dropped.
        doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(at));
        doc.Changed();
        return true;
    });
}

bool CProfileFile::ReplaceSection(const char* section, const ProfileEntries& entries) {
    return Apply([&](Document& doc) {
        std::vector<Line> replacement{ClassifyLine(std::string("[") + section + "]")};
        for (const auto& [key, value] : entries)
            replacement.push_back(MakeEntry(key, value.c_str()));
        std::size_t at = doc.FindSection(section);
        if (at == std::string::npos) {
            at = doc.lines.size();
        } else {
            doc.EraseSection(at);
            for (std::size_t later; (later = doc.FindSection(section)) != std::string::npos;)
                doc.EraseSection(later);
        }
        doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(at), replacement.begin(),
                         replacement.end());
        doc.Changed();
        return true;
    });
}

bool CProfileFile::Flush() {
    std::string bytes = doc_->Serialize();
    if (!WriteToDisk(bytes))
        return false;
    diskState_ = DiskRead::Read;
    // Remembering the written bytes lets the next Revalidate find no difference and keep the
    // document as it is.
    diskBytes_ = std::move(bytes);
    lastError_ = Reason();
    return true;
}

bool CProfileFile::WriteToDisk(const std::string& bytes) {
    fs::path file(path_);
    std::string folder = file.parent_path().string();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        lastError_ = FailureOn(IDS_SETTINGS_FOLDER_NOT_MADE, folder,
                               Reason().Add(SystemErrorText(ec.value())));
        return false;
    }
    // The temporary file lies in the same folder because a rename cannot cross file systems.
    // mkostemp fills in the last six characters in place, so `temp` then holds the real name.
    std::string temp = folder + "/." + file.filename().string() + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        lastError_ = FailureOn(IDS_SETTINGS_NO_TEMPORARY, folder, OpenErrorReason(errno));
        return false;
    }
    // The content must reach the disk before the rename gives it the file's name; otherwise a
    // crash could leave the name on an incomplete file.
    bool ok = WriteAll(fd, bytes) && GiveModeOf(fd, path_) && ::fsync(fd) == 0;
    // Saved at once, since close and unlink may change errno. A failing close counts only if
    // nothing failed before it, so the first error is reported.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // Until this call succeeds the old file is untouched; after it, anyone who opens the path gets
    // the complete new content.
    if (ok && ::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        lastError_ = FailureOn(IDS_SETTINGS_CANNOT_WRITE, path_, OpenErrorReason(error));
        return false;
    }
    SyncFolder(folder);
    return true;
}

// Batches nest by depth, and only the outermost one clears the remembered failure. Each call needs
// its EndBatch, or the changes stay unwritten.
void CProfileFile::BeginBatch() {
    if (batchDepth_++ == 0)
        batchFailed_ = false;
}

// An inner end answers true without writing; the outermost one writes all changes at once. Changes
// that were accepted are written even if another was refused, and the answer is then false.
bool CProfileFile::EndBatch() {
    if (--batchDepth_ > 0)
        return true;
    bool ok = !batchFailed_;
    if (batchChanged_) {
        batchChanged_ = false;
        if (!Flush()) {
            TakeDiskCopy();
            ok = false;
        }
    }
    return ok;
}

ProfileBatch::ProfileBatch(CProfileFile& file) : file_(file) {
    file_.BeginBatch();
}

// Commits on leaving the scope, but the result is lost; a caller who needs it calls Commit before.
ProfileBatch::~ProfileBatch() {
    if (open_)
        Commit();
}

bool ProfileBatch::Commit() {
    // A second Commit must not reach EndBatch, which would lower the depth once too often and end
    // an enclosing batch early.
    if (!open_)
        return true;
    open_ = false;
    return file_.EndBatch();
}
