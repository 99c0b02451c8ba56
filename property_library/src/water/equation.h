// Which IF97 equation an entry uses: the one of the region the state lies in
// (found), or the one its qualifier names, whatever region the state is in.
#pragma once

namespace tulkvr6::water {

enum class Equation { found, region1, region2, region3, region5, metastable };

// The saturated phase of the SWT (liquid) and SST (vapour) entries.
enum class Phase { liquid, vapour };

}  // namespace tulkvr6::water
