/*
 * Builds LZH and ZIP archives in a test's temporary folder by running outside commands, and holds
 * the small file helpers the archive tests share. For the Python scripts, member data first goes
 * to numbered files and the names travel as hex, so that arbitrary CP932 bytes survive the shell.
 * Compressed LZH comes from jlha instead, run inside a folder of real source files. Each builder
 * returns the path of the archive it made.
 */
#include "archive_fixtures.h"

#include "platform/Cp932.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The loop variable is unsigned so that a byte such as 0x95 prints as "95" and is not
// sign-extended to eight digits; `two` has room for both digits and the terminator.
std::string Hex(const std::string& bytes) {
    std::string text;
    char two[3];
    for (unsigned char byte : bytes) {
        std::snprintf(two, sizeof two, "%02X", byte);
        text += two;
    }
    return text;
}

std::string Script(const char* name) {
    return std::string("python3 '") + ZOLVANE_SOURCE_DIR + "/scripts/fixtures/" + name + "'";
}

// Writes each member's data to a file of its own and answers the NAME=FILE arguments.
std::string MemberArguments(const TempDir& dir, const std::vector<FixtureMember>& members) {
    // Counts on through the whole process, so a second archive in the same folder does not
    // overwrite the data files of the first.
    static int serial = 0;
    std::string arguments;
    for (const FixtureMember& member : members) {
        std::string source =
            dir.Write("fixture-data/" + std::to_string(++serial), member.data).string();
        // utf8: names go as they are (zip.py flags them); every other name as its bytes
        bool flagged = member.name.rfind("utf8:", 0) == 0;
        // A member b.txt with option 21 becomes 'hex:622E747874=FILE@21', quoted as one shell
        // word.
        arguments += " '" + (flagged ? member.name : "hex:" + Hex(member.name)) + "=" + source;
        if (!member.options.empty())
            arguments += "@" + member.options;
        arguments += "'";
    }
    return arguments;
}

} // namespace

std::string MakeLzh(const TempDir& dir, const std::string& relative,
                    const std::vector<FixtureMember>& members, int level,
                    const std::string& method) {
    std::string out = (dir.path() / relative).string();
    // `relative` may name a folder, as "one/a.lzh" does, which has to exist before the script
    // writes.
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    std::string command = Script("lzh.py") + " '" + out + "' --level " + std::to_string(level);
    if (!method.empty())
        command += " --method=" + method;
    RunFixtureCommand(command + MemberArguments(dir, members));
    return out;
}

std::string MakeZip(const TempDir& dir, const std::string& relative,
                    const std::vector<FixtureMember>& members) {
    std::string out = (dir.path() / relative).string();
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    RunFixtureCommand(Script("zip.py") + " '" + out + "'" + MemberArguments(dir, members));
    return out;
}

std::string MakeCompressedLzh(const TempDir& dir, const std::string& relative,
                              const std::vector<std::pair<std::string, std::string>>& files) {
    std::string out = (dir.path() / relative).string();
    std::string source = (dir.path() / "jlha-source").string();
    std::string names;
    for (const auto& file : files) {
        dir.Write("jlha-source/" + file.first, file.second);
        names += " '" + file.first + "'";
    }
    // Running inside the source folder stores bare names. The UTF-8 locale lets Java read the file
    // names, and lha.encoding makes jlha store them as CP932.
    RunFixtureCommand("cd '" + source +
                      "' && LC_ALL=C.UTF-8 java -Dlha.encoding=Windows-31J -jar "
                      "/usr/share/java/jlhafrontend.jar a2o5 '" +
                      out + "'" + names + " > /dev/null 2>&1");
    return out;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool PathExists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

std::string DiskPath(const std::string& programPath) {
    std::string out;
    EXPECT_TRUE(Cp932ToUtf8(programPath, out)) << programPath;
    return out;
}

void UseJapanTime() {
    // POSIX counts the offset westward, so -9 means nine hours ahead of UTC. tzset makes the C
    // library take up the new value, for the whole process.
    setenv("TZ", "JST-9", 1);
    tzset();
}
