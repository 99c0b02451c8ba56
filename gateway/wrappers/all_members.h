// Every member of every family, for the tables that span all of them: the
// gateway table, the binding of the property library and the catalog.
#pragma once

#include "gateway/wrappers/two_input_property_members.h"
#include "gateway/wrappers/one_input_property_members.h"
#include "gateway/wrappers/three_input_property_members.h"
#include "gateway/wrappers/expansion_process_members.h"
#include "gateway/wrappers/state_area_members.h"
#include "gateway/wrappers/inverse_two_output_members.h"
#include "gateway/wrappers/property_set_members.h"
#include "gateway/wrappers/gas_registry_members.h"
#include "gateway/wrappers/gas_by_identifier_members.h"
#include "gateway/wrappers/gas_by_specification_members.h"
#include "gateway/wrappers/settings_members.h"

#define TULKVR6_ALL_MEMBERS \
  TULKVR6_TWO_INPUT_PROPERTY_MEMBERS \
  TULKVR6_ONE_INPUT_PROPERTY_MEMBERS \
  TULKVR6_THREE_INPUT_PROPERTY_MEMBERS \
  TULKVR6_EXPANSION_PROCESS_MEMBERS \
  TULKVR6_STATE_AREA_MEMBERS \
  TULKVR6_INVERSE_TWO_OUTPUT_MEMBERS \
  TULKVR6_PROPERTY_SET_MEMBERS \
  TULKVR6_GAS_REGISTRY_MEMBERS \
  TULKVR6_GAS_BY_IDENTIFIER_MEMBERS \
  TULKVR6_GAS_BY_SPECIFICATION_MEMBERS \
  TULKVR6_SETTINGS_MEMBERS
