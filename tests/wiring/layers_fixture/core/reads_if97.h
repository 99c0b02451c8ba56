// The core reading an equation.
#include "if97/if97.h"
