// The GUI tests' main: a failed wx assertion ends the test at once, loudly, instead of
// opening a dialog that no one will answer.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <wx/log.h>

namespace {

void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg) {
    std::fprintf(
        stderr, "wx assertion failed: %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
        line, static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
        static_cast<const char*>(msg.utf8_str()));
    std::abort();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(AbortOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return RUN_ALL_TESTS();
}
