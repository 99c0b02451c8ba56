// For the tests alone (the library does not export it): where the cycle of
// user identifiers goes on, so that a test reaches its end without 2^31
// mixtures. An identifier at or above 20.
#pragma once

namespace tulkvr6::gases {

void start_identifiers_at(int identifier) noexcept;

}  // namespace tulkvr6::gases
