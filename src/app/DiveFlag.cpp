/*
 * Defines the one shared dive flag, down at program start.
 */
#include "app/DiveFlag.h"

bool bDiving = false;
