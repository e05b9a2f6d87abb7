/*
 * Switches the calling thread to C.UTF-8 while a scope object lives, then gives it back its former
 * locale.
 */
#include "files/archives/Utf8Locale.h"

namespace {

locale_t Utf8Locale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

} // namespace

CUtf8LocaleScope::CUtf8LocaleScope()
    : previous_(Utf8Locale() ? uselocale(Utf8Locale()) : static_cast<locale_t>(0)) {}

CUtf8LocaleScope::~CUtf8LocaleScope() {
    // Null when the locale could not be made or set; then there is nothing to restore.
    if (previous_)
        uselocale(previous_);
}

bool Utf8LocaleAvailable() {
    return Utf8Locale() != static_cast<locale_t>(0);
}
