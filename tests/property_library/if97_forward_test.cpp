// The basic equations of regions 1, 2, 3, 5 and the metastable-vapour
// equation against the check values of the IF97 release.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "if97/if97.h"
#include "verification_csv.h"

namespace {

using if97::State;
using tulkvr6_test::VerificationRow;

constexpr double kKelvinOffset = 273.15;
constexpr double kBarPerMPa = 10.0;

// The State member that a property code of the check tables names.
std::optional<double> property(const std::string& code, const State& s) {
  static const std::map<std::string, double State::*> members{
      {"P", &State::p},  {"V", &State::v},   {"H", &State::h}, {"U", &State::u},
      {"S", &State::s},  {"CP", &State::cp}, {"W", &State::w},
  };
  const auto it = members.find(code);
  if (it == members.end()) return std::nullopt;
  // Pressures are printed in bar.
  return code == "P" ? s.*(it->second) * kBarPerMPa : s.*(it->second);
}

// "kvrCPMSPT" -> property "CP", qualifier "MS", arguments "PT".
struct FunctionName {
  std::string property, qualifier, arguments;
};
FunctionName split_name(const std::string& function) {
  const std::string body = function.substr(3, function.size() - 5);
  const std::size_t property_length = body.rfind("CP", 0) == 0 ? 2 : 1;
  return FunctionName{body.substr(0, property_length), body.substr(property_length),
                      function.substr(function.size() - 2)};
}

// The region named in a table title such as "IF97 Table 5 (region 1)".
int region_of_table(const std::string& table) {
  const std::size_t at = table.find("(region ");
  return at == std::string::npos ? 0 : std::stoi(table.substr(at + 8));
}

State region_equation(int region, double p, double T) {
  switch (region) {
    case 1: return if97::region1(p, T);
    case 2: return if97::region2(p, T);
    case 5: return if97::region5(p, T);
    default: throw std::invalid_argument("no (p, T) equation for region " + std::to_string(region));
  }
}

TEST(If97Forward, ReproducesTheReleaseCheckValues) {
  const auto rows = tulkvr6_test::read_verification_csv("if97-verification.csv");
  int checked = 0;
  for (const VerificationRow& row : rows) {
    const FunctionName name = split_name(row.function);
    const bool by_rho_T = name.arguments == "RT" && name.qualifier == "3";
    const bool by_p_T = name.arguments == "PT" && name.qualifier != "3";
    if (!(by_rho_T || by_p_T) || row.inputs.size() != 2) continue;
    const double T = row.inputs[1] + kKelvinOffset;
    State state{};
    if (by_rho_T) {
      state = if97::region3_rho_T(row.inputs[0], T);
    } else {
      const double p = row.inputs[0] / kBarPerMPa;
      if (name.qualifier == "MS") {
        state = if97::region2_metastable(p, T);
      } else if (name.qualifier.empty()) {
        // Unqualified: the region finder must pick the table's region.
        const int region = if97::region_p_T(p, T);
        ASSERT_EQ(region, region_of_table(row.table)) << row.function << " " << row.table;
        state = region_equation(region, p, T);
      } else {
        state = region_equation(std::stoi(name.qualifier), p, T);
      }
    }
    const std::optional<double> value = property(name.property, state);
    ASSERT_TRUE(value.has_value()) << row.function;
    EXPECT_NEAR(*value, row.expected, row.rtol * std::abs(row.expected))
        << row.function << "(" << row.inputs[0] << ", " << row.inputs[1] << ") " << row.table;
    ++checked;
  }
  // All rows of Tables 5, 15, 18, 33 and 42: a misread file must not pass.
  EXPECT_EQ(checked, 144);
}

// cv is not in the release's tables; these come from python3-iapws 1.5.3,
// used as a black box.
TEST(If97Forward, IsochoricHeatCapacityMatchesAnIndependentImplementation) {
  struct Case {
    const char* equation;
    std::function<State()> state;
    double cv;
  };
  const Case cases[] = {
      {"region 1", [] { return if97::region1(3.0, 300.0); }, 4.121201604},
      {"region 1", [] { return if97::region1(100.0, 500.0); }, 3.176949561},
      {"region 2", [] { return if97::region2(30.0, 700.0); }, 2.975538369},
      {"region 3", [] { return if97::region3_rho_T(500.0, 650.0); }, 3.191317872},
      {"region 5", [] { return if97::region5(30.0, 1500.0); }, 2.192748294},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.state().cv, c.cv, 2e-9) << c.equation;
}

// The eight derivatives against central differences of the same equation.
TEST(If97Forward, DerivativesMatchDifferencesOfTheEquation) {
  struct Case {
    const char* equation;
    std::function<State(double, double)> at;
    double p, T;
  };
  const auto region3 = [](double p, double T) {
    return if97::region3_p_T(p, T, if97::IterationControl{1e-13, false, 100}).value();
  };
  const Case cases[] = {
      {"region 1", if97::region1<>, 3.0, 300.0},
      {"region 1", if97::region1<>, 80.0, 600.0},
      {"region 2", if97::region2<>, 0.0035, 300.0},
      {"region 2", if97::region2<>, 30.0, 700.0},
      {"metastable vapour", if97::region2_metastable<>, 1.0, 450.0},
      {"region 3, liquid-like", region3, 50.0, 650.0},
      {"region 3, vapour-like", region3, 20.0, 645.0},
      {"region 5", if97::region5<>, 30.0, 1500.0},
  };
  using Member = double State::*;
  struct Derivative {
    const char* name;
    Member of, along_p, along_T;
  };
  const Derivative derivatives[] = {
      {"v", &State::v, &State::dv_dp_T, &State::dv_dT_p},
      {"u", &State::u, &State::du_dp_T, &State::du_dT_p},
      {"s", &State::s, &State::ds_dp_T, &State::ds_dT_p},
      {"h", &State::h, &State::dh_dp_T, &State::dh_dT_p},
  };
  for (const Case& c : cases) {
    const State s = c.at(c.p, c.T);
    const double dp = 1e-5 * c.p;
    const double dT = 1e-5 * c.T;
    const State p_up = c.at(c.p + dp, c.T), p_down = c.at(c.p - dp, c.T);
    const State T_up = c.at(c.p, c.T + dT), T_down = c.at(c.p, c.T - dT);
    for (const Derivative& d : derivatives) {
      const double by_p = (p_up.*d.of - p_down.*d.of) / (2.0 * dp);
      const double by_T = (T_up.*d.of - T_down.*d.of) / (2.0 * dT);
      EXPECT_NEAR(s.*d.along_p, by_p, 1e-6 * std::abs(by_p) + 1e-12)
          << c.equation << ": d" << d.name << "/dp at (" << c.p << ", " << c.T << ")";
      EXPECT_NEAR(s.*d.along_T, by_T, 1e-6 * std::abs(by_T) + 1e-12)
          << c.equation << ": d" << d.name << "/dT at (" << c.p << ", " << c.T << ")";
    }
  }
}

// Where a series variable is exactly zero its derivatives cannot be formed
// as quotients by that variable: at T = 1080 K the residual series of
// region 2 runs in tau - 0.5 = 0, at p = 7.1 p* region 1 in 7.1 - pi = 0.
// Both orders take that path; their values join those beside the point.
TEST(If97Forward, SeriesVariableAtZeroGivesTheContinuousValues) {
  struct Case {
    const char* where;
    std::function<State(double, double)> first, second;
    double p, T, dp, dT;
  };
  const Case cases[] = {
      {"region 2, tau - 0.5 = 0", if97::region2<if97::Order::first>,
       if97::region2<if97::Order::second>, 1.0, 1080.0, 0.0, 1080.0e-10},
      {"region 1, 7.1 - pi = 0", if97::region1<if97::Order::first>,
       if97::region1<if97::Order::second>, 7.1 * 16.53, 400.0, 7.1 * 16.53e-10, 0.0},
  };
  using Member = double State::*;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const State at_zero = c.second(c.p, c.T);
    const State beside = c.second(c.p + c.dp, c.T + c.dT);
    for (Member member : {&State::v, &State::h, &State::s, &State::cp, &State::cv, &State::w,
                          &State::dv_dT_p, &State::dh_dp_T}) {
      EXPECT_NEAR(at_zero.*member, beside.*member, 1e-7 * std::abs(beside.*member));
    }
    const State first_order = c.first(c.p, c.T);
    for (Member member : {&State::v, &State::u, &State::h, &State::s}) {
      EXPECT_DOUBLE_EQ(first_order.*member, at_zero.*member);
    }
  }
}

// A region's equation at each narrow order, in the order of the table below.
template <template <if97::Order> class Region>
std::vector<std::function<State(double, double)>> narrow_orders() {
  using if97::Order;
  return {Region<Order::first_and_cp>::at, Region<Order::transport>::at,
          Region<Order::volume>::at,       Region<Order::enthalpy>::at,
          Region<Order::heat_capacity>::at, Region<Order::speed_of_sound>::at};
}
template <if97::Order O>
struct Region1 {
  static State at(double p, double T) { return if97::region1<O>(p, T); }
};
template <if97::Order O>
struct Region2 {
  static State at(double p, double T) { return if97::region2<O>(p, T); }
};
template <if97::Order O>
struct Region5 {
  static State at(double p, double T) { return if97::region5<O>(p, T); }
};

// The narrow orders: the members each one gives as the full state gives
// them, bit for bit (first_and_cp forms cp with its products in another
// order, hence only nearly; cp and w sum the series with the second
// derivatives paired in SSE2 lanes, the full state one by one, with the
// same products and sums), and every other member unknown (a state that claims more
// than it computed would pass for a complete one). first_and_cp serves the
// iterations in T, transport the conductivity, volume the viscosity, the
// orders of one quantity the h, cp and w entries.
TEST(If97Forward, NarrowOrdersGiveTheirMembersOfTheFullState) {
  using if97::Order;
  using Member = double State::*;
  struct Narrow {
    const char* name;
    std::vector<Member> given, unknown;
    bool bitwise = true;
  };
  // In the order of narrow_orders().
  const Narrow orders[] = {
      {"first_and_cp", {&State::v, &State::u, &State::h, &State::s, &State::cp},
       {&State::cv, &State::w, &State::dv_dp_T, &State::dh_dp_T},
       false},
      {"transport", {&State::v, &State::cp, &State::cv, &State::dv_dp_T},
       {&State::h, &State::s, &State::w, &State::dv_dT_p}},
      {"volume", {&State::p, &State::T, &State::v},
       {&State::u, &State::h, &State::s, &State::cp, &State::cv, &State::dv_dp_T}},
      {"enthalpy", {&State::v, &State::h}, {&State::s, &State::cp, &State::dv_dp_T}},
      {"heat_capacity", {&State::v, &State::cp, &State::dv_dp_T}, {&State::h, &State::cv, &State::w}},
      {"speed_of_sound", {&State::v, &State::w, &State::dv_dp_T}, {&State::h, &State::cp, &State::cv}},
  };
  struct Equations {
    const char* name;
    std::vector<std::function<State(double, double)>> narrow;
    std::function<State(double, double)> second;
    std::vector<std::pair<double, double>> states;  // (p in MPa, T in K)
  };
  // Corners and the middle of each region's range.
  const Equations regions[] = {
      {"1", narrow_orders<Region1>(), if97::region1<Order::second>,
       {{5.0, 400.0}, {0.1, 273.15}, {100.0, 273.15}, {100.0, 623.15}, {16.6, 623.15}}},
      {"2", narrow_orders<Region2>(), if97::region2<Order::second>,
       {{0.5, 600.0}, {1e-3, 273.15}, {1e-3, 1073.15}, {100.0, 1073.15}, {16.5, 623.15}}},
      {"5", narrow_orders<Region5>(), if97::region5<Order::second>,
       {{30.0, 1500.0}, {1e-3, 1073.15}, {50.0, 1073.15}, {50.0, 2273.15}, {1e-3, 2273.15}}},
  };
  for (const Equations& region : regions) {
    for (const auto& [p, T] : region.states) {
      const State full = region.second(p, T);
      for (std::size_t k = 0; k < std::size(orders); ++k) {
        SCOPED_TRACE(std::string("region ") + region.name + ", " + orders[k].name + " at p " +
                     std::to_string(p) + " MPa, T " + std::to_string(T) + " K");
        const State narrow = region.narrow[k](p, T);
        for (Member member : orders[k].given) {
          if (orders[k].bitwise) {
            EXPECT_EQ(narrow.*member, full.*member);
          } else {
            EXPECT_DOUBLE_EQ(narrow.*member, full.*member);
          }
        }
        for (Member member : orders[k].unknown) EXPECT_TRUE(std::isnan(narrow.*member));
      }
    }
  }
}

// The orders of an iteration on h(T): h to the bit as the full state gives
// it and cp as Order::first_and_cp does (so that they step as the general
// iteration does), at a state of each region and where a series variable is
// zero; the rest unknown (v too where the order has no g_pi).
TEST(If97Forward, EnthalpyOrdersGiveHAndCpOfTheFullState) {
  struct Case {
    const char* where;
    std::function<State(double, double)> h_alone, with_cp, first_and_cp, second;
    double p, T;
  };
  const Case cases[] = {
      {"region 1", if97::region1<if97::Order::enthalpy>,
       if97::region1<if97::Order::enthalpy_and_cp>, if97::region1<if97::Order::first_and_cp>,
       if97::region1<if97::Order::second>, 5.0, 400.0},
      {"region 1, 7.1 - pi = 0", if97::region1<if97::Order::enthalpy>,
       if97::region1<if97::Order::enthalpy_and_cp>, if97::region1<if97::Order::first_and_cp>,
       if97::region1<if97::Order::second>, 7.1 * 16.53, 400.0},
      {"region 2", if97::region2<if97::Order::enthalpy>,
       if97::region2<if97::Order::enthalpy_and_cp>, if97::region2<if97::Order::first_and_cp>,
       if97::region2<if97::Order::second>, 0.5, 600.0},
      {"region 2, tau - 0.5 = 0", if97::region2<if97::Order::enthalpy>,
       if97::region2<if97::Order::enthalpy_and_cp>, if97::region2<if97::Order::first_and_cp>,
       if97::region2<if97::Order::second>, 1.0, 1080.0},
  };
  using Member = double State::*;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const State h_alone = c.h_alone(c.p, c.T);
    const State with_cp = c.with_cp(c.p, c.T);
    const State full = c.second(c.p, c.T);
    EXPECT_EQ(h_alone.h, full.h);
    EXPECT_EQ(with_cp.h, full.h);
    EXPECT_EQ(with_cp.cp, c.first_and_cp(c.p, c.T).cp);
    EXPECT_TRUE(std::isnan(h_alone.cp));
    EXPECT_TRUE(std::isnan(with_cp.v));
    for (const State& s : {h_alone, with_cp}) {
      for (Member member : {&State::u, &State::s, &State::cv, &State::dh_dp_T}) {
        EXPECT_TRUE(std::isnan(s.*member));
      }
    }
  }
}

}  // namespace
