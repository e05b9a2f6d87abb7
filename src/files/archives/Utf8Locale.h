// libarchive converts member names through the locale of the calling thread. Reading them in
// ISO-8859-1 under a UTF-8 locale is lossless (every byte becomes one code point), whatever
// locale the program runs in; this scope sets that locale for the current thread only.
#pragma once

#include <locale.h>

class CUtf8LocaleScope {
public:
    CUtf8LocaleScope();
    ~CUtf8LocaleScope();
    CUtf8LocaleScope(const CUtf8LocaleScope&) = delete;
    CUtf8LocaleScope& operator=(const CUtf8LocaleScope&) = delete;

private:
    locale_t previous_;
};

// The system has the C.UTF-8 locale; without it names cannot be read exactly.
bool Utf8LocaleAvailable();
