// An equation that reads the ranges table above it.
#include "ranges/range_table.h"
