// The contract sweep: every row of the export table, called by its form over
// hostile inputs in every settings profile worth having. A call must either
// succeed (code 0, a finite result, every result pointer written with a
// finite number) or fail (NaN or a negative integer, a nonzero code, a
// non-empty printable text, NaN through every result pointer); it must end
// within a bounded time; the same call again gives the same bits, code and
// text; and a reference call in between is not changed by what came before.
// Deterministic: the generator starts from a fixed state. README.md tells
// how to run the long version and how the list of known violations works.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exports/export_table.h"
#include "sweep_calls.h"
#include "sweep_inputs.h"

namespace tulkvr6::sweep {
namespace {

// ---- Settings profiles -------------------------------------------------

// One setting asked for: the first candidate that the setter accepts is the
// one in force, so a profile reaches the extremes the library accepts.
struct Request {
  const char* setter;
  std::vector<double> candidates;
};

struct Profile {
  const char* name;
  std::vector<Request> requests;
  // Every pool value in every argument position (and, in the long run, every
  // pair of special doubles and limits); in the short run, which must stay
  // short under the sanitizers, the other profiles, which change only the
  // iterations and the saturation bands, get random tuples from the same
  // pools.
  bool every_value = false;
};

// Beyond this many steps an iteration limit cannot mean anything; a library
// that accepts more is reported, and the sweep goes on with this many so
// that it ends.
constexpr double kLargestMeaningfulIterations = 10000;

const std::vector<double> kFinestTolerances = {4.9e-324, 1e-300, 1e-20, 1e-16, 1e-15,
                                               1e-14,    1e-13,  1e-12};
const std::vector<double> kMostIterations = {INT_MAX, 1e6, 1e5, 1e4, 1e3};

std::vector<Profile> profiles() {
  const Request finest{"kvrSETTOLERANCE", kFinestTolerances};
  const Request most{"kvrSETMAXITERATION", kMostIterations};
  const Request unchecked{"kvrSETCHECKRANGEMODE", {0}};
  const Request absolute{"kvrSETTOLERANCEMODE", {1}};
  const Request dissociating{"kvrgSETCALCDISSMODE", {1}};
  return {
      {"default", {}, true},
      {"CHECKRANGEMODE 0", {unchecked}, true},
      {"TOLERANCEMODE 1", {absolute}},
      {"finest TOLERANCE, most MAXITERATION", {finest, most}},
      {"finest TOLERANCE, most MAXITERATION, CHECKRANGEMODE 0", {finest, most, unchecked}},
      {"TOLERANCEMODE 1, finest TOLERANCE, most MAXITERATION", {absolute, finest, most}},
      {"TOLERANCEMODE 1, finest TOLERANCE, most MAXITERATION, CHECKRANGEMODE 0",
       {absolute, finest, most, unchecked}},
      {"coarsest TOLERANCE, fewest MAXITERATION",
       {{"kvrSETTOLERANCE", {1e300, 1e10, 1.0, 0.1, 1e-2, 1e-3}}, {"kvrSETMAXITERATION", {1, 2, 5}}}},
      {"CALCDISSMODE 1", {dissociating}},
      {"CALCDISSMODE 1, finest TOLERANCE, most MAXITERATION", {dissociating, finest, most}},
      {"CALCDISSMODE 1, TOLERANCEMODE 1, finest TOLERANCE, most MAXITERATION",
       {dissociating, absolute, finest, most}},
      {"widest DELTATS and DELTAPRESSURE, extreme start densities",
       {{"kvrSETDELTATS", {1e300, 1e3, 100, 10, 1}},
        {"kvrSETDELTAPRESSURE", {1e300, 1e3, 100, 10, 1}},
        {"kvrSETINITWATERDENSITY", {1e300, 1e5, 2000, 1100}},
        {"kvrSETINITSTEAMDENSITY", {4.9e-324, 1e-300, 1e-10, 1e-3}}}},
      {"narrowest DELTATS and DELTAPRESSURE, swapped start densities",
       {{"kvrSETDELTATS", {4.9e-324, 1e-300, 1e-12, 1e-9}},
        {"kvrSETDELTAPRESSURE", {4.9e-324, 1e-300, 1e-12, 1e-9}},
        {"kvrSETINITWATERDENSITY", {4.9e-324, 1e-300, 1e-3, 1.0}},
        {"kvrSETINITSTEAMDENSITY", {1e300, 2000, 1100}}}},
  };
}

bool is_settings_row(const Row& row) {
  const std::string_view name = row.name;
  return name.starts_with("kvrSET") || name.starts_with("kvrGET") ||
         name.starts_with("kvrgSET") || name.starts_with("kvrgGET");
}

// The registry's functions that change it: what they answer depends, by
// design, on the calls before them (a new identifier each time, a name
// taken once), so they are held to the rule but not to repeatability.
bool changes_the_registry(const Row& row) {
  const std::string_view name = row.name;
  return name == "kvrgNEWID" || name == "kvrgNEWIDNAME" || name == "kvrgNEWIDGS" ||
         name == "kvrgDELETEGASID" || name == "kvrgDELETEGASES" || name == "kvrgADDGASM" ||
         name == "kvrgADDGASV";
}

Outcome call_setter(const Row& row, double value) {
  Arguments arguments;
  arguments.reals[0] = value;
  arguments.integers[0] = static_cast<int>(value);
  return call(row, arguments);
}

// ---- Findings ----------------------------------------------------------

struct Finding {
  std::map<std::string, std::string> example_by_profile;  // the first of each profile
  long count = 0;

  // The default profile's example where there is one: the plainest to retrace.
  const std::string& example() const {
    const auto found = example_by_profile.find("default");
    return found != example_by_profile.end() ? found->second : example_by_profile.begin()->second;
  }
};

// The slowest calls of a profile as the sweep met them. One timing of one
// call also holds whatever else the machine did meanwhile, so these few are
// timed again at the end of the profile, and the least of those times is
// what is reported.
struct Slow {
  double seconds;
  const Row* row;
  Arguments arguments;
};
constexpr std::size_t kSlowKept = 8;
constexpr int kTimings = 5;

double least_time(const Row& row, const Arguments& arguments, int timings) {
  double least = call(row, arguments).seconds;
  for (int k = 1; k < timings; ++k) least = std::min(least, call(row, arguments).seconds);
  return least;
}

struct Slowest {
  double seconds = 0.0;
  std::string call;
};

struct Sweep {
  bool long_run = false;
  double bound_seconds = 1.0;      // a call of a water entry
  double gas_bound_seconds = 1.0;  // a call of a gas entry (kvrg...), equilibrium included
  Pools pools;
  std::mt19937_64 generator{20261224};  // a fixed random start: every run sweeps the same calls
  std::map<std::pair<std::string, std::string>, Finding> findings;  // (what, entry)
  std::vector<Slow> slow;  // of the profile being swept, slowest first
  std::map<std::string, long> calls_by_profile;
  std::string profile;

  void find(const std::string& what, const Row& row, const std::string& example) {
    Finding& finding = findings[{what, row.name}];
    ++finding.count;
    finding.example_by_profile.try_emplace(profile, example);
  }
};

bool printable(const std::string& text) {
  if (text.empty()) return false;
  std::size_t k = 0;
  while (k < text.size()) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte < 0x20 || byte == 0x7f) return false;
    const int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xe ? 3
                                       : (byte >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || k + static_cast<std::size_t>(length) > text.size()) return false;
    for (int c = 1; c < length; ++c) {
      if ((static_cast<unsigned char>(text[k + static_cast<std::size_t>(c)]) >> 6) != 0x2) return false;
    }
    k += static_cast<std::size_t>(length);
  }
  return true;
}

std::string shown(const Outcome& outcome) {
  return "gave " + exact(outcome.value) + ", code " + std::to_string(outcome.code) + ", text \"" +
         outcome.text.substr(0, 160) + "\"";
}

// The contract's rule for one outcome of an entry that computes (settings
// entries have theirs below).
void check_rule(Sweep& sweep, const Row& row, const std::string& what,
                const Outcome& outcome) {
  const std::string example = what + " " + shown(outcome);
  auto outputs_all = [&](auto predicate) {
    for (int k = 0; k < outcome.outputs; ++k) {
      if (!predicate(outcome.output[static_cast<std::size_t>(k)])) return false;
    }
    return true;
  };
  if (outcome.code == 0) {
    if (!std::isfinite(outcome.value)) sweep.find("a result that is not finite, with code 0", row, example);
    if (outcome.integer_result && outcome.value < 0) {
      sweep.find("a negative integer with code 0", row, example);
    }
    if (!outputs_all([](double v) { return std::isfinite(v) && v != -9.87654321e123; })) {
      sweep.find("a result pointer not written with a finite number, with code 0", row, example);
    }
    return;
  }
  if (outcome.integer_result ? outcome.value >= 0 : !std::isnan(outcome.value)) {
    sweep.find("a number with a nonzero code", row, example);
  }
  if (!printable(outcome.text)) sweep.find("an empty or unprintable error text", row, example);
  if (!outputs_all([](double v) { return std::isnan(v); })) {
    sweep.find("a result pointer not NaN on failure", row, example);
  }
}

struct Reference {
  bool taken = false;
  Arguments arguments;
  Outcome outcome;
};

void check_call(Sweep& sweep, const Row& row, const Arguments& arguments, Reference& reference) {
  const Outcome first = call(row, arguments);
  const std::string what = describe(row, arguments);
  sweep.calls_by_profile[sweep.profile] += 1;
  check_rule(sweep, row, what, first);
  const bool gas = std::string_view(row.name).starts_with("kvrg");
  const double bound = gas ? sweep.gas_bound_seconds : sweep.bound_seconds;
  if (first.seconds > bound) {
    // A call that changes the gas registry is not made again.
    const double least = changes_the_registry(row) ? first.seconds : least_time(row, arguments, 3);
    if (least > bound) {
      sweep.find(gas ? "slower than the bound of one call (--gas-bound)"
                     : "slower than the bound of one call (--bound)",
                 row, what + " took " + std::to_string(least) + " s");
    }
  }
  if (!changes_the_registry(row) &&
      (sweep.slow.size() < kSlowKept || first.seconds > sweep.slow.back().seconds)) {
    if (sweep.slow.size() == kSlowKept) sweep.slow.pop_back();
    const Slow slow{first.seconds, &row, arguments};
    sweep.slow.insert(std::upper_bound(sweep.slow.begin(), sweep.slow.end(), slow,
                                       [](const Slow& a, const Slow& b) { return a.seconds > b.seconds; }),
                      slow);
  }

  if (changes_the_registry(row)) return;
  if (!reference.taken) {
    if (first.code == 0) reference = {true, arguments, first};
  } else {
    const Outcome again = call(row, reference.arguments);
    if (!same(again, reference.outcome)) {
      sweep.find("a reference call changed by the call before it", row,
                 describe(row, reference.arguments) + " after " + what + " " + shown(again) +
                     " instead of " + shown(reference.outcome));
    }
  }
  const Outcome repeated = call(row, arguments);
  if (!same(repeated, first)) {
    sweep.find("the same call twice gave different outcomes", row,
               what + " " + shown(first) + ", then " + shown(repeated));
  }
}

// Arguments: each position in turn runs through its whole pool while the
// others are drawn at random (every_value), then random tuples, and every
// pair of special doubles and limits for the two-real forms (all_pairs).
void sweep_row(Sweep& sweep, const Row& row, bool every_value, bool all_pairs) {
  const FormShape shape = shape_of(row.form);
  const Pools& pools = sweep.pools;
  auto pick = [&](const auto& pool) -> const auto& {
    std::uniform_int_distribution<std::size_t> index(0, pool.size() - 1);
    return pool[index(sweep.generator)];
  };
  auto draw = [&] {
    Arguments arguments;
    for (int k = 0; k < shape.reals; ++k) arguments.reals[static_cast<std::size_t>(k)] = pick(pools.reals);
    for (int k = 0; k < shape.integers; ++k) {
      arguments.integers[static_cast<std::size_t>(k)] = pick(pools.integers);
    }
    for (int k = 0; k < shape.texts; ++k) {
      arguments.texts[static_cast<std::size_t>(k)] = pick(pools.texts).c_str();
    }
    return arguments;
  };
  Reference reference;
  // The short run gives each position the special doubles and the limits;
  // the random values reach it through the random tuples.
  const std::span<const double> fixed(pools.reals.data(), pools.fixed_reals);
  const std::span<const double> positional = sweep.long_run ? std::span<const double>(pools.reals) : fixed;
  for (int k = 0; every_value && k < shape.reals; ++k) {
    for (double value : positional) {
      Arguments arguments = draw();
      arguments.reals[static_cast<std::size_t>(k)] = value;
      check_call(sweep, row, arguments, reference);
    }
  }
  for (int k = 0; every_value && k < shape.integers; ++k) {
    for (int value : pools.integers) {
      Arguments arguments = draw();
      arguments.integers[static_cast<std::size_t>(k)] = value;
      check_call(sweep, row, arguments, reference);
    }
  }
  for (int k = 0; every_value && k < shape.texts; ++k) {
    for (const std::string& value : pools.texts) {
      Arguments arguments = draw();
      arguments.texts[static_cast<std::size_t>(k)] = value.c_str();
      check_call(sweep, row, arguments, reference);
    }
  }
  const int random_tuples = sweep.long_run ? 2000 : every_value ? 20 : 30;
  for (int n = 0; n < random_tuples; ++n) check_call(sweep, row, draw(), reference);
  if (all_pairs && shape.reals == 2 && shape.integers == 0 && shape.texts == 0) {
    for (double a : fixed) {
      for (double b : fixed) {
        Arguments arguments;
        arguments.reals = {a, b};
        check_call(sweep, row, arguments, reference);
      }
    }
  }
  if (shape.reals + shape.integers + shape.texts == 0) check_call(sweep, row, Arguments{}, reference);
}

// ---- Settings ------------------------------------------------------------

struct Defaults {
  std::vector<std::pair<const Row*, double>> values;  // setter, default
};

Defaults read_defaults() {
  Defaults defaults;
  for (const Row& row : export_rows()) {
    const std::string_view name = row.name;
    const bool setter = name.starts_with("kvrSET") || name.starts_with("kvrgSET");
    if (!setter || name == "kvrSETLASTERROR") continue;
    std::string getter(name);
    getter.replace(getter.find("SET"), 3, "GET");
    defaults.values.emplace_back(&row, call(row_named(getter.c_str()), Arguments{}).value);
  }
  return defaults;
}

void restore(const Defaults& defaults) {
  for (const auto& [setter, value] : defaults.values) call_setter(*setter, value);
}

// Puts the profile in force; returns what it is, as the setters accepted it.
std::string apply(Sweep& sweep, const Defaults& defaults, const Profile& profile) {
  restore(defaults);
  std::string in_force;
  for (const Request& request : profile.requests) {
    const Row& setter = row_named(request.setter);
    for (double candidate : request.candidates) {
      Outcome outcome = call_setter(setter, candidate);
      if (outcome.code != 0) continue;
      if (std::string_view(request.setter) == "kvrSETMAXITERATION" &&
          outcome.value > kLargestMeaningfulIterations) {
        sweep.find("a setting accepted that lets one element run without bound", setter,
                   std::string(request.setter) + "(" + exact(candidate) + ") accepted");
        outcome = call_setter(setter, kLargestMeaningfulIterations);
      }
      if (std::string_view(request.setter) == "kvrSETTOLERANCE" &&
          outcome.value < std::numeric_limits<double>::epsilon() &&
          call(row_named("kvrGETTOLERANCEMODE"), Arguments{}).value == 0) {
        sweep.find("a relative tolerance accepted below the round-off of a double", setter,
                   std::string(request.setter) + "(" + exact(candidate) + ") accepted");
      }
      const std::string_view name = request.setter;
      in_force += std::string(in_force.empty() ? "" : ", ");
      in_force += std::string(name.substr(name.find("SET") + 3)) + " " + exact(outcome.value);
      break;
    }
  }
  return in_force.empty() ? "the defaults" : in_force;
}

// A setter returns the value in force after the call, finite; a refusal is
// code 3 with a text and leaves the old value. Getters read with code 0.
void sweep_settings(Sweep& sweep, const Defaults& defaults) {
  sweep.profile = "default";
  for (const auto& [setter, value] : defaults.values) {
    std::string getter_name(setter->name);
    getter_name.replace(getter_name.find("SET"), 3, "GET");
    const Row& getter = row_named(getter_name.c_str());
    std::vector<double> values = sweep.pools.reals;
    if (setter->form == Form::i_i) values.assign(sweep.pools.integers.begin(), sweep.pools.integers.end());
    for (double candidate : values) {
      const Outcome before = call(getter, Arguments{});
      const Outcome set = call_setter(*setter, candidate);
      const Outcome after = call(getter, Arguments{});
      const std::string what = std::string(setter->name) + "(" + exact(candidate) + ") " + shown(set);
      if (!std::isfinite(set.value) || set.value != after.value) {
        sweep.find("a setter that does not return the value in force", *setter, what);
      }
      if (set.code != 0 && (set.code != 3 || !printable(set.text) || after.value != before.value)) {
        sweep.find("a refusal that is not code 3 with a text, keeping the old value", *setter, what);
      }
      if (after.code != 0 || !std::isfinite(after.value)) {
        sweep.find("a getter that fails", getter, what);
      }
      restore(defaults);
    }
  }
  // The caller's own code: 235 sets it, 236 reads it back, 237 says so.
  const Row& set_code = row_named("kvrSETLASTERROR");
  for (int code : sweep.pools.integers) {
    Arguments arguments;
    arguments.integers[0] = code;
    const Outcome set = call(set_code, arguments);
    if (set.value != code || set.code != code || (code != 0 && !printable(set.text))) {
      sweep.find("the caller's error code not kept", set_code,
                 "kvrSETLASTERROR(" + std::to_string(code) + ") " + shown(set));
    }
  }
  call(set_code, Arguments{});
}

// ---- Known violations and the report ------------------------------------

// Lines "what<TAB>entry": violations that are being fixed, which the short
// run reports without failing.
std::set<std::pair<std::string, std::string>> read_known(const char* path) {
  std::set<std::pair<std::string, std::string>> known;
  if (path == nullptr) return known;
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(2);
  }
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    known.insert({line.substr(0, tab), line.substr(tab + 1)});
  }
  return known;
}

void write_markdown(const Sweep& sweep, std::size_t profile_count, const char* path) {
  std::ofstream out(path);
  std::string what;
  for (const auto& [key, finding] : sweep.findings) {
    if (key.first != what) {
      what = key.first;
      out << "\n## " << what << "\n\n";
    }
    out << "- `" << key.second << "` (" << finding.count << " calls; ";
    if (finding.example_by_profile.size() == profile_count) {
      out << "every profile";
    } else {
      bool first = true;
      for (const auto& [profile, example] : finding.example_by_profile) {
        out << (first ? "" : "; ") << profile;
        first = false;
      }
    }
    out << "): e.g. `" << finding.example() << "`\n";
  }
}

int run(int argc, char** argv) {
  Sweep sweep;
  const char* known_path = nullptr;
  const char* markdown_path = nullptr;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "--long") sweep.long_run = true;
    else if (argument == "--known" && k + 1 < argc) known_path = argv[++k];
    else if (argument == "--markdown" && k + 1 < argc) markdown_path = argv[++k];
    else if (argument == "--bound" && k + 1 < argc) sweep.bound_seconds = std::atof(argv[++k]);
    else if (argument == "--gas-bound" && k + 1 < argc) {
      sweep.gas_bound_seconds = std::atof(argv[++k]);
    } else {
      std::fprintf(stderr,
                   "usage: contract_sweep [--long] [--known FILE] [--markdown FILE] [--bound SECONDS] "
                   "[--gas-bound SECONDS]\n");
      return 2;
    }
  }
  // The rows are the toolbox's functions; the entries, the library as built.
  for (const Row& row : export_rows()) {
    if (TULKVR6_EXPORTS[row.ordinal] == nullptr) {
      std::fprintf(stderr, "%s: the library has no entry at ordinal %d\n", row.name, row.ordinal);
      return 1;
    }
  }
  const auto known = read_known(known_path);
  const Defaults defaults = read_defaults();
  sweep.pools = make_pools(library_ranges(), sweep.generator, sweep.long_run ? 10 : 1);

  for (const Profile& profile : profiles()) {
    sweep.profile = profile.name;
    const std::string in_force = apply(sweep, defaults, profile);
    for (const Row& row : export_rows()) {
      if (is_settings_row(row)) continue;
      sweep_row(sweep, row, profile.every_value || sweep.long_run,
                profile.every_value && sweep.long_run);
    }
    Slowest slowest;
    for (const Slow& slow : sweep.slow) {
      const double least = least_time(*slow.row, slow.arguments, kTimings);
      if (least > slowest.seconds) slowest = {least, describe(*slow.row, slow.arguments)};
    }
    sweep.slow.clear();
    std::printf("%-62s %9ld calls; slowest %.3g s: %s\n  in force: %s\n", profile.name,
                sweep.calls_by_profile[profile.name], slowest.seconds, slowest.call.c_str(),
                in_force.c_str());
  }
  restore(defaults);
  sweep_settings(sweep, defaults);
  restore(defaults);

  if (markdown_path != nullptr) write_markdown(sweep, profiles().size(), markdown_path);
  int unknown = 0;
  for (const auto& [key, finding] : sweep.findings) {
    const bool is_known = known.count(key) != 0;
    unknown += is_known ? 0 : 1;
    std::printf("%s %s: %s (%ld calls), e.g. %s\n", is_known ? "known  " : "VIOLATION", key.second.c_str(),
                key.first.c_str(), finding.count, finding.example().c_str());
  }
  for (const auto& key : known) {
    if (sweep.findings.count(key) == 0) {
      std::printf("fixed: %s\t%s is no longer seen; take it off the known list\n", key.first.c_str(),
                  key.second.c_str());
    }
  }
  std::printf("%zu kinds of violation, %d not on the known list\n", sweep.findings.size(), unknown);
  return unknown == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tulkvr6::sweep

int main(int argc, char** argv) { return tulkvr6::sweep::run(argc, argv); }
