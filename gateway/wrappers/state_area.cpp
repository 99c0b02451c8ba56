// The exported wrappers sci_kvrX of this family, one per member row.
#include "gateway/wrappers/element_wise.h"
#include "gateway/wrappers/state_area_members.h"

#define TULKVR6_MEMBER TULKVR6_DEFINE_WRAPPER
TULKVR6_STATE_AREA_MEMBERS
#undef TULKVR6_MEMBER
