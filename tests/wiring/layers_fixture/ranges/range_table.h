// Allowed: the ranges read the equations.
#include "if97/if97.h"
