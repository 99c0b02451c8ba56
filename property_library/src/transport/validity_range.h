// The shape in which both transport releases state their range of validity:
// pressure bands, each with the highest temperature valid in it. The lowest
// temperature is the melting curve, which below 100 MPa (the end of IF97)
// lies between 264 K and the triple point; the entries take IF97's own
// 273.15 K as the lower limit instead.
#pragma once

namespace transport {

struct PressureBand {
  double max_pressure;     // MPa, the band reaches from the one before to here
  double max_temperature;  // K
};

}  // namespace transport
