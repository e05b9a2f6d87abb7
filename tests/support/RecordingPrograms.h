// A recording fake of the program-start and busy-cursor ports, installed for the lifetime of
// the object: programs are found from the tables below, and every open or start is recorded
// instead of run.
#pragma once

#include "platform/Ports.h"

#include <map>
#include <string>
#include <vector>

class RecordingPrograms : public IProgramStart, public IBusyCursor {
public:
    RecordingPrograms();
    ~RecordingPrograms() override;
    RecordingPrograms(const RecordingPrograms&) = delete;
    RecordingPrograms& operator=(const RecordingPrograms&) = delete;

    // What the desktop knows: the associated program by file, executables by program name,
    // the registered text-file program.
    std::map<std::string, std::string> associations;
    std::map<std::string, std::string> executables;
    std::string textProgram;
    bool startsSucceed = true;

    struct Call {
        bool exec; // Start; otherwise OpenAssociated, whose argv holds the file alone
        std::vector<std::string> argv;
        std::string folder;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    std::vector<std::string> associationQueries; // the files AssociatedProgram was asked for
    std::vector<bool> busy;                      // every change of the wait cursor

    std::string AssociatedProgram(const char* file) override;
    std::string FindExecutable(const char* program) override;
    std::string TextFileProgram() override { return textProgram; }
    bool OpenAssociated(const char* file, const char* folder) override;
    bool Start(const std::vector<std::string>& argv, const char* folder) override;
    void SetBusy(bool on) override { busy.push_back(on); }

private:
    ScopedPorts scope_;
};
