// An equation that reads the settings.
#include "core/settings.h"
