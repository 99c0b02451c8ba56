// An equation that includes the core: the layers test must refuse it, and
// not only for the first folder its rule names.
#pragma once

#include "if97/limits.h"
#include "core/last_error.h"
