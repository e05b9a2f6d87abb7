/*
 * Keeps the destructor out of line, adding nothing to member destruction.
 */
#include "core/Matcher.h"

CMatcher::~CMatcher() = default;
