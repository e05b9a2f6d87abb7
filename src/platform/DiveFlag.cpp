/*
 * Defines the one shared dive flag, which starts out cleared.
 */
#include "platform/DiveFlag.h"

bool bDiving = false;
