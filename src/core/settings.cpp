/*
 * The one Settings object, starting at the struct's defaults.
 */
#include "core/settings.h"

Settings settings;
