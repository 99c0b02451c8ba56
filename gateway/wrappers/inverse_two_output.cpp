// The exported wrappers sci_kvrX of this family, one per member row.
#include "gateway/wrappers/element_wise.h"
#include "gateway/wrappers/inverse_two_output_members.h"

#define TULKVR6_MEMBER TULKVR6_DEFINE_WRAPPER
TULKVR6_INVERSE_TWO_OUTPUT_MEMBERS
#undef TULKVR6_MEMBER
