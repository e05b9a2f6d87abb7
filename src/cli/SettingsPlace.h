// Where one run of the command-line dive keeps its settings files. The long-lived objects
// write their settings when they go, as the application's do; unless the user asked for it
// (--save-settings) they write into private copies, kept in memory and read from copies in
// the temporary folder, so a script never changes the user's settings, histories or
// registered keywords.
#pragma once

#include <string>

class CSettingsPlace {
public:
    explicit CSettingsPlace(bool writeBack);
    ~CSettingsPlace(); // removes the private copies
    CSettingsPlace(const CSettingsPlace&) = delete;
    CSettingsPlace& operator=(const CSettingsPlace&) = delete;

    // Makes the copies (nothing to do when writing back). When the temporary folder refuses
    // them (it is full, say), the user's files are read as the private copies instead.
    void Prepare();

    const std::string& SettingsFile() const { return settingsFile_; }
    const std::string& MetaStrFile() const { return metaStrFile_; }

private:
    bool writeBack_;
    std::string scratch_; // the private folder, empty when writing back
    std::string settingsFile_;
    std::string metaStrFile_;
};
