// Dives over archives: a dive that searches inside archives through an archive manager of its
// own, a work folder for the extracted copies, and stored archives the test makes.
#pragma once

#include "DiveFixture.h"
#include "files/archives/CArchiveManager.h"
#include "files/archives/CArchiver.h"
#include "support/FileBytes.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using Members = std::vector<std::pair<std::string, std::string>>; // name, data

class DiveArchiveTest : public DiveTest {
protected:
    DiveArchiveTest() : manager([](int type) { return Options().IsArchiverEnabled(type); }) {
        Options().strFTWorkPath = work.str().c_str();
        manager.CreateArchivers(work.str().c_str());
        dive.UseArchives(manager);
    }

    // A stored LZH or ZIP archive (by the extension of `relative`) below the area.
    std::string MakeArchive(const std::string& relative, const Members& members) {
        std::string out = (area.path() / relative).string();
        std::filesystem::create_directories(std::filesystem::path(out).parent_path());
        const char* script = relative.ends_with(".zip") ? "zip.py" : "lzh.py";
        std::string command = std::string("python3 '") + ZOLVANE_SOURCE_DIR + "/scripts/fixtures/" +
                              script + "' '" + out + "'";
        for (const auto& [name, data] : members)
            command +=
                " '" + name + "=" + scratch.Write(std::to_string(++serial_), data).string() + "'";
        RunFixtureCommand(command);
        return out;
    }
    // Where the member of an archive below the area is extracted.
    std::string CopyOf(const std::string& archive, const std::string& member) const {
        CDString archivePath = (area.path() / archive).string().c_str();
        return std::string(ExtractionFolderOf(manager.WorkFolder(), archivePath).c_str()) + "/" +
               member;
    }

    TempDir work;
    TempDir scratch;
    CArchiveManager manager;

private:
    int serial_ = 0;
};
