/*
 * Compares a text's length with a limit and, when it is longer, shows a message with the limit put
 * in for the first "%1", if the message has one.
 */
#include "forms/FieldLimits.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"

#include <string>

bool CheckMaxBytes(const CDString& text, int maxBytes) {
    if (text.GetLength() <= maxBytes)
        return true;
    std::string message = LoadStringText(IDS_PARSE_STRING_SIZE);
    std::string::size_type mark = message.find("%1");
    if (mark != std::string::npos)
        message.replace(mark, 2, std::to_string(maxBytes));
    MessageBoxPort().Show(message.c_str(), BoxType::Ok | BoxType::IconExclamation);
    return false;
}
