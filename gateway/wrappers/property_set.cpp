// The exported wrappers sci_kvrX of this family, one per member row.
#include "gateway/wrappers/element_wise.h"
#include "gateway/wrappers/property_set_members.h"

#define TULKVR6_MEMBER TULKVR6_DEFINE_WRAPPER
TULKVR6_PROPERTY_SET_MEMBERS
#undef TULKVR6_MEMBER
