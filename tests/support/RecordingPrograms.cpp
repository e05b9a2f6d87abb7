/*
 * Stands in for the desktop: lookups read the tables a test fills in, while opens and starts are
 * logged in one list, so their relative order can be checked.
 */
#include "support/RecordingPrograms.h"

namespace {

// An unknown key gives an empty string and, unlike operator[], adds nothing to the table.
std::string Lookup(const std::map<std::string, std::string>& table, const char* key) {
    auto found = table.find(key);
    return found != table.end() ? found->second : std::string();
}

} // namespace

RecordingPrograms::RecordingPrograms() : scope_(FrontEndPorts{.programs = this, .busy = this}) {}

RecordingPrograms::~RecordingPrograms() = default;

std::string RecordingPrograms::AssociatedProgram(const char* file) {
    // Logged before the lookup, so files without an association show up too.
    associationQueries.push_back(file);
    return Lookup(associations, file);
}

std::string RecordingPrograms::FindExecutable(const char* program) {
    return Lookup(executables, program);
}

bool RecordingPrograms::OpenAssociated(const char* file, const char* folder) {
    // Recorded whatever startsSucceed says, so failed attempts can be checked as well.
    calls.push_back({false, {file}, folder});
    return startsSucceed;
}

bool RecordingPrograms::Start(const std::vector<std::string>& argv, const char* folder) {
    calls.push_back({true, argv, folder});
    return startsSucceed;
}
