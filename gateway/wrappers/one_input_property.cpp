// The exported wrappers sci_kvrX of this family, one per member row.
#include "gateway/wrappers/element_wise.h"
#include "gateway/wrappers/one_input_property_members.h"

#define TULKVR6_MEMBER TULKVR6_DEFINE_WRAPPER
TULKVR6_ONE_INPUT_PROPERTY_MEMBERS
#undef TULKVR6_MEMBER
