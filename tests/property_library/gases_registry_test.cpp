// The registry through its entries: predefined identifiers and names,
// mixtures that follow the amounts added by mass and by volume, deleting,
// the bounds, and every refusal with its code and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "core/last_error.h"
#include "gases/gas_entries.h"
#include "gases/gas_names.h"
#include "gases/registry.h"
#include "gases/registry_testing.h"

namespace tulkvr6::gases {
namespace {

int code() { return last_error_code(); }
std::string text() { return last_error_text(); }

// Every test starts and ends with the predefined gases alone.
class GasRegistry : public ::testing::Test {
 protected:
  void SetUp() override { delete_gases(); }
  void TearDown() override { delete_gases(); }
};

TEST_F(GasRegistry, PredefinedGasesHaveFixedIdentifiersAndCannotChange) {
  const char* names[] = {"N2", "O2",  "AR",  "CO2", "H2O", "CO",   "H2",   "HE",  "NE", "SO2",
                         "NO", "NO2", "N2O", "CH4", "C2H6", "C3H8", "NH3", "H2S", "AIR"};
  for (int id = 1; id <= 19; ++id) {
    EXPECT_EQ(id_of_name(names[id - 1]), id) << names[id - 1];
  }
  EXPECT_EQ(id_of_name("air"), 19);
  EXPECT_EQ(gases_count(), 19);
  EXPECT_EQ(delete_gas_id(1), -1);
  EXPECT_EQ(code(), 6);
  EXPECT_EQ(add_gas_mass(19, 4, 1.0), -1);
  EXPECT_EQ(code(), 6);
  EXPECT_NE(text().find("predefined"), std::string::npos) << text();
  EXPECT_NEAR(molar_mass_by_id(19), 0.7808 * 28.014 + 0.2095 * 31.998 + 0.0093 * 39.95 + 0.0004 * 44.009,
              1e-12);
}

// Identifiers by name and texts read the same names: every formula and AIR
// as before, the common names of the predefined gases, and nothing that
// could mean two gases or that is no predefined gas.
TEST_F(GasRegistry, NamesAreFormulasAirAndUnambiguousCommonNames) {
  const struct {
    const char* name;
    int id;  // -1: refused
  } cases[] = {
      {"N2", 1},         {"co2", 4},           {"AIR", 19},         {"Air", 19},
      {"CH4", 14},       {"METHANE", 14},      {"methane", 14},     {"NITROGEN", 1},
      {"OXYGEN", 2},     {"ARGON", 3},         {"CARBONDIOXIDE", 4}, {"WATERVAPOUR", 5},
      {"CARBONMONOXIDE", 6}, {"HYDROGEN", 7},  {"HELIUM", 8},       {"NEON", 9},
      {"SULPHURDIOXIDE", 10}, {"SULFURDIOXIDE", 10}, {"NITRICOXIDE", 11},
      {"NITROGENDIOXIDE", 12}, {"NITROUSOXIDE", 13}, {"ETHANE", 15}, {"PROPANE", 16},
      {"AMMONIA", 17},   {"HYDROGENSULFIDE", 18},
      // Ambiguous, not a predefined gas, or a species of the equilibria only.
      {"NITROGENOXIDE", -1}, {"WATER", -1},    {"STEAM", -1},       {"OH", -1},
      {"O", -1},         {"METHANE2", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(id_of_name(c.name), c.id) << c.name;
    // A text of that one name is that gas; texts ignore blanks.
    const double molar_mass = molar_mass_by_text(c.name);
    if (c.id > 0) {
      EXPECT_EQ(molar_mass, molar_mass_by_id(c.id)) << c.name;
    } else {
      EXPECT_TRUE(std::isnan(molar_mass)) << c.name;
      EXPECT_EQ(code(), 4) << c.name;
    }
  }
  // Every row of the table names a predefined gas by a name of its own.
  for (const CommonName& row : common_names()) {
    const int gas = id_of_name(std::string(row.formula).c_str());
    EXPECT_GT(gas, 0) << row.formula;
    EXPECT_EQ(id_of_name(std::string(row.name).c_str()), gas) << row.name;
    for (int id = 1; id <= 19; ++id) EXPECT_NE(predefined_name(id), row.name);
  }
  // A text ignores blanks; a name has none.
  EXPECT_EQ(molar_mass_by_text("carbon dioxide"), molar_mass_by_id(4));
  EXPECT_EQ(id_of_name("CARBON DIOXIDE"), -1);
  EXPECT_NEAR(volume_fraction_by_texts("methane=0.9; ethane=0.1", "C2H6"), 0.1, 1e-15);
}

// A mixture may still take a common name, as before there were any, and
// then the name is the mixture's.
TEST_F(GasRegistry, AMixtureNamedLikeACommonNameKeepsTheName) {
  EXPECT_EQ(molar_mass_by_text("METHANE"), molar_mass_by_id(14));
  const int id = new_id_name("methane");
  ASSERT_GT(id, 19);
  EXPECT_EQ(id_of_name("METHANE"), id);
  EXPECT_EQ(add_gas_mass(id, 1, 28.014), 1);
  EXPECT_EQ(molar_mass_by_text("METHANE"), molar_mass_by_id(1));
  EXPECT_EQ(new_id_name("CH4"), -1);
  EXPECT_EQ(code(), 6);
  EXPECT_EQ(delete_gas_id(id), 19);
  EXPECT_EQ(id_of_name("METHANE"), 14);
}

TEST_F(GasRegistry, AMixtureFollowsTheAmountsAddedByMassAndByVolume) {
  const int id = new_id_name("Flue");
  ASSERT_GT(id, 19);
  EXPECT_EQ(id_of_name("FLUE"), id);
  // Empty: no properties.
  EXPECT_TRUE(std::isnan(property_by_id_t<GasProperty::CP>(id, 100.0)));
  EXPECT_EQ(code(), 5);
  EXPECT_NE(text().find("empty"), std::string::npos);
  // 28.014 kg of N2 and 44.009 kg of CO2: one kmol each.
  EXPECT_EQ(add_gas_mass(id, 1, 28.014), 1);
  EXPECT_EQ(add_gas_mass(id, 4, 44.009), 2);
  EXPECT_NEAR(volume_fraction_by_ids(id, 4), 0.5, 1e-14);
  EXPECT_NEAR(mass_fraction_by_ids(id, 4), 44.009 / (28.014 + 44.009), 1e-14);
  // One kmol of an ideal gas at 0 °C and 1.01325 bar fills R T / p.
  const double kmol_volume = 8.314462618 * 273.15 / 101.325;
  EXPECT_EQ(add_gas_volume(id, 1, 2.0 * kmol_volume), 2);
  EXPECT_NEAR(volume_fraction_by_ids(id, 1), 0.75, 1e-14);
  // A mixture added to another brings its own composition.
  const int other = new_id();
  EXPECT_EQ(add_gas_volume(other, id, kmol_volume), 2);
  EXPECT_NEAR(volume_fraction_by_ids(other, 1), 0.75, 1e-14);
  EXPECT_EQ(gases_count(), 21);
  // Deleting: the identifier names nothing and is not handed out next.
  EXPECT_EQ(delete_gas_id(id), 20);
  EXPECT_TRUE(std::isnan(molar_mass_by_id(id)));
  EXPECT_EQ(code(), 5);
  EXPECT_GT(new_id(), other);
  EXPECT_EQ(delete_gases(), 2);
  EXPECT_EQ(gases_count(), 19);
}

TEST_F(GasRegistry, IdentifiersGoOnFromTheFirstAfterTheLargestSkippingThoseAlive) {
  start_identifiers_at(20);
  ASSERT_EQ(new_id(), 20);
  ASSERT_EQ(new_id(), 21);
  start_identifiers_at(INT_MAX - 1);
  EXPECT_EQ(new_id(), INT_MAX - 1);
  EXPECT_EQ(new_id(), INT_MAX);
  EXPECT_EQ(new_id(), 22);  // 20 and 21 are alive
  EXPECT_EQ(delete_gas_id(20), 23);
  EXPECT_EQ(new_id(), 23);  // a freed identifier waits for the others
  EXPECT_EQ(delete_gases(), 5);
  start_identifiers_at(INT_MAX);
  EXPECT_EQ(new_id(), INT_MAX);
  EXPECT_EQ(new_id(), 20);
}

// Adds until refused; the refusal must leave the mixture as it was.
void add_until_refused(int id, int source, int (*add)(int, int, double), double amount) {
  for (int k = 0; k < 1000; ++k) {
    const double molar_mass = molar_mass_by_id(id);
    const double fraction = volume_fraction_by_ids(id, 1);
    const double cp = property_by_id_t<GasProperty::CP>(id, 100.0);
    if (add(id, source, amount) > 0) continue;
    EXPECT_EQ(code(), 3);
    EXPECT_NE(text().find("would make its amount exceed the largest finite number"), std::string::npos)
        << text();
    EXPECT_NE(text().find(std::to_string(id)), std::string::npos) << text();
    EXPECT_EQ(molar_mass_by_id(id), molar_mass);
    EXPECT_EQ(volume_fraction_by_ids(id, 1), fraction);
    EXPECT_EQ(property_by_id_t<GasProperty::CP>(id, 100.0), cp);
    return;
  }
  ADD_FAILURE() << "never refused";
}

TEST_F(GasRegistry, AnAdditionWhoseAmountWouldNotBeFiniteIsRefused) {
  const int id = new_id_text("N2=1");
  // 1e308 m^3 is some 4.5e306 kmol: a finite amount to add.
  EXPECT_EQ(add_gas_volume(id, 2, 1e308), 2) << text();
  add_until_refused(id, 1, add_gas_mass, 1e308);
  // One species near the largest number: another one overflows the total.
  add_until_refused(id, 4, add_gas_volume, DBL_MAX);
  const int other = new_id_text("N2=1");
  add_until_refused(other, 1, add_gas_mass, DBL_MAX);
  add_until_refused(other, 2, add_gas_mass, DBL_MAX);
  EXPECT_EQ(volume_fraction_by_ids(other, 2), 0.0);
}

TEST_F(GasRegistry, EveryRefusalHasItsCodeAndAText) {
  const int id = new_id_name("TAKEN");
  const struct {
    const char* what;
    int result, code;
  } cases[] = {
      {"name taken, ignoring case", new_id_name("taken"), 6},
      {"name of a predefined gas", new_id_name("Co2"), 6},
      {"name with a blank", new_id_name("A B"), 6},
      {"name with '='", new_id_name("A=1"), 6},
      {"empty name", new_id_name(""), 6},
      {"null name", new_id_name(nullptr), 3},
      {"no such name", id_of_name("NOSUCHGAS"), 5},
      {"bad text", new_id_text("N2=x"), 4},
      {"no such identifier", delete_gas_id(9999999), 5},
      {"source names nothing", add_gas_mass(id, 9999999, 1.0), 5},
      {"empty source", add_gas_mass(id, new_id(), 1.0), 5},
      {"mass not positive", add_gas_mass(id, 1, 0.0), 3},
      {"mass not finite", add_gas_mass(id, 1, NAN), 3},
      {"volume infinite", add_gas_volume(id, 1, INFINITY), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.result, -1);
  }
  // The codes, called again one by one so that each one's state is read.
  EXPECT_EQ((new_id_name("taken"), code()), 6);
  EXPECT_EQ((new_id_name(nullptr), code()), 3);
  EXPECT_EQ((id_of_name("NOSUCHGAS"), code()), 5);
  EXPECT_EQ((new_id_text("N2=x"), code()), 4);
  EXPECT_NE(text().find("\"N2=X\""), std::string::npos) << text();
  EXPECT_EQ((add_gas_mass(id, 9999999, 1.0), code()), 5);
  EXPECT_NE(text().find("9999999"), std::string::npos) << text();
  EXPECT_EQ((add_gas_mass(id, 1, NAN), code()), 3);
}

TEST_F(GasRegistry, IsBoundedAndSafeFromSeveralThreads) {
  // Eight threads make, fill, read and delete mixtures at once.
  std::vector<std::thread> threads;
  std::vector<int> failures(8, 0);
  for (int k = 0; k < 8; ++k) {
    threads.emplace_back([k, &failures] {
      for (int round = 0; round < 200; ++round) {
        const int id = new_id();
        if (id < 0 || add_gas_mass(id, 1 + k % 18, 1.0) != 1 ||
            !(property_by_id_t<GasProperty::CP>(id, 100.0) > 0) ||
            !(property_by_text_t<GasProperty::CP>("N2=0.5;O2=0.5", 100.0) > 0) ||
            delete_gas_id(id) < 19)
          ++failures[static_cast<std::size_t>(k)];
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int f : failures) EXPECT_EQ(f, 0);
  EXPECT_EQ(gases_count(), 19);

  // Beyond the documented maximum: code 6.
  for (std::size_t i = 0; i < kMaxUserMixtures; ++i) ASSERT_GT(new_id(), 0);
  EXPECT_EQ(new_id(), -1);
  EXPECT_EQ(code(), 6);
  EXPECT_NE(text().find("full"), std::string::npos);
}

TEST_F(GasRegistry, AWriterIsNotStarvedByReadersStorming) {
  // Three mixtures read in turn, so that every read takes the registry's lock.
  const int read[] = {new_id_text("N2=1"), new_id_text("O2=1"), new_id_text("CO2=1")};
  const unsigned readers = std::max(4u, std::thread::hardware_concurrency()) - 1;
  std::atomic<bool> stop{false};
  std::atomic<long> failed_reads{0};
  std::vector<std::thread> threads;
  for (unsigned k = 0; k < readers; ++k) {
    threads.emplace_back([&] {
      for (unsigned i = 0; !stop.load(std::memory_order_relaxed); ++i)
        if (!(molar_mass_by_id(read[i % 3]) > 0)) ++failed_reads;
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < 100; ++k) EXPECT_GT(delete_gas_id(new_id()), 19);
  const std::chrono::duration<double> writing = std::chrono::steady_clock::now() - start;
  stop = true;
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failed_reads, 0);
  // Generous: each write waits only for the readers already inside, not for
  // a pause in the storm.
  EXPECT_LT(writing.count(), 1.0) << readers << " readers";
}

}  // namespace
}  // namespace tulkvr6::gases
