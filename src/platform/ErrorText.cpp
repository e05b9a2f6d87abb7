/*
 * Builds CP932 error text from errno messages and disk paths, passing on the original bytes of a
 * text or path that cannot be converted.
 */
#include "platform/ErrorText.h"

#include "platform/Cp932.h"
#include "platform/PathRules.h"

#include <cstring>

std::string SystemErrorText(int error) {
    std::string text = std::strerror(error);
    std::string converted;
    return Utf8ToCp932(text, converted) ? converted : text;
}

Reason FailureOn(int what, const std::string& diskPath, const Reason& why) {
    std::string shown;
    if (!DiskPathToProgram(diskPath.c_str(), shown))
        shown = diskPath;
    return Reason(what).Add(shown).Add(": ").Add(why);
}
