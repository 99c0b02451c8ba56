// The IF97 equations alone, without the entry layer: what the entries of
// property_library_benchmark cost beyond their checks and error handling.
#include <benchmark/benchmark.h>

#include "around_states.h"

#include "if97/backward/backward.h"
#include "if97/if97.h"
#include "if97/backward/region3_v_pt.h"

namespace {

using tulkvr6::benchmarks::around;

using if97::Order;

// h needs the first order; cp, w and the derivatives the second.
template <Order O>
void region1(benchmark::State& state) {
  around(state, 5.0, 373.15, [](double p, double T) { return if97::region1<O>(p, T).h; });
}
template <Order O>
void region2(benchmark::State& state) {
  around(state, 0.5, 573.15, [](double p, double T) { return if97::region2<O>(p, T).h; });
}
template <Order O>
void region5(benchmark::State& state) {
  around(state, 5.0, 1473.15, [](double p, double T) { return if97::region5<O>(p, T).h; });
}
void region3_backward_volume(benchmark::State& state) {
  around(state, 25.0, 653.15,
         [](double p, double T) { return if97::region3_specific_volume_backward(p, T); });
}
template <Order O>
void region3_from_p_T(benchmark::State& state) {
  const if97::IterationControl control;
  around(state, 25.0, 653.15,
         [&](double p, double T) { return if97::region3_p_T<O>(p, T, control)->h; });
}
template <Order O>
void region3_rho_T(benchmark::State& state) {
  around(state, 500.0, 653.15,
         [](double rho, double T) { return if97::region3_rho_T<O>(rho, T).h; });
}
// The backward equations, which start every refinement from (p, h) etc.
void region1_backward_temperature_ph(benchmark::State& state) {
  around(state, 5.0, 500.0, [](double p, double h) { return if97::region1_temperature_ph(p, h); });
}
void region2_backward_temperature_ph(benchmark::State& state) {
  around(state, 0.5, 3000.0, [](double p, double h) { return if97::region2_temperature_ph(p, h); });
}
void region2_backward_temperature_ps(benchmark::State& state) {
  around(state, 0.5, 7.0, [](double p, double s) { return if97::region2_temperature_ps(p, s); });
}
void region1_backward_pressure_hs(benchmark::State& state) {
  around(state, 500.0, 1.5, [](double h, double s) { return if97::region1_pressure_hs(h, s); });
}
void region2_backward_pressure_hs(benchmark::State& state) {
  around(state, 3000.0, 6.5, [](double h, double s) { return if97::region2_pressure_hs(h, s); });
}
void region3_backward_temperature_ph(benchmark::State& state) {
  around(state, 25.0, 1800.0, [](double p, double h) { return if97::region3_temperature_ph(p, h); });
}
void region3_backward_pressure_hs(benchmark::State& state) {
  around(state, 2000.0, 4.2, [](double h, double s) { return if97::region3_pressure_hs(h, s); });
}
void backward_saturation_temperature_hs(benchmark::State& state) {
  around(state, 2400.0, 6.0,
         [](double h, double s) { return if97::saturation_temperature_hs(h, s); });
}
void region_finder(benchmark::State& state) {
  around(state, 0.5, 573.15, [](double p, double T) { return if97::region_p_T(p, T); });
}

BENCHMARK(region1<Order::first>);
BENCHMARK(region1<Order::second>);
BENCHMARK(region2<Order::first>);
BENCHMARK(region2<Order::second>);
BENCHMARK(region5<Order::first>);
BENCHMARK(region5<Order::second>);
BENCHMARK(region3_backward_volume);
BENCHMARK(region3_from_p_T<Order::first>);
BENCHMARK(region3_from_p_T<Order::second>);
BENCHMARK(region3_rho_T<Order::first>);
BENCHMARK(region3_rho_T<Order::second>);
BENCHMARK(region1_backward_temperature_ph);
BENCHMARK(region2_backward_temperature_ph);
BENCHMARK(region2_backward_temperature_ps);
BENCHMARK(region1_backward_pressure_hs);
BENCHMARK(region2_backward_pressure_hs);
BENCHMARK(region3_backward_temperature_ph);
BENCHMARK(region3_backward_pressure_hs);
BENCHMARK(backward_saturation_temperature_hs);
BENCHMARK(region_finder);

}  // namespace

BENCHMARK_MAIN();
