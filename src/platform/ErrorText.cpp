#include "platform/ErrorText.h"

#include "platform/Cp932.h"

#include <cstring>

std::string SystemErrorText(int error) {
    std::string text = std::strerror(error);
    std::string converted;
    return Utf8ToCp932(text, converted) ? converted : text;
}
