/*
 * Anchors the matcher base class's destructor, which releases the plain-mode piece.
 */
#include "core/match/Matcher.h"

CMatcher::~CMatcher() = default;
