// The core reading the function catalog, which only the export table reads.
#include "catalog/functions.h"
