#include "gas_physics/chemical_equilibrium.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "gas_physics/nasa7.h"

namespace tulkvr6::gases {
namespace {

constexpr double kR = constants::kMolarGasConstant;  // kJ/(kmol K)

// The data's species hold 8 elements; room for a few more keeps the table
// honest if a species is added, and a table that would not fit refuses
// every equilibrium rather than overrun.
constexpr std::size_t kMaxElements = 12;

struct ElementTable {
  bool fits = true;
  std::size_t count = 0;
  std::array<const char*, kMaxElements> symbol{};
  std::array<std::array<double, kMaxElements>, kSpeciesCount> atoms{};  // [species][element]
};

const ElementTable& element_table() noexcept {
  static const ElementTable table = [] {
    ElementTable t;
    const auto species = species_table();
    for (std::size_t j = 0; j < species.size() && j < kSpeciesCount; ++j) {
      for (const ElementCount& e : species[j].elements) {
        if (e.element == nullptr) continue;
        std::size_t i = 0;
        while (i < t.count && std::strcmp(t.symbol[i], e.element) != 0) ++i;
        if (i == t.count) {
          if (t.count == kMaxElements) {
            t.fits = false;
            return t;
          }
          t.symbol[t.count++] = e.element;
        }
        t.atoms[j][i] += e.atoms;
      }
    }
    return t;
  }();
  return table;
}

// The species and elements one equilibrium works with: the elements the
// given mixture holds, and every species made of them alone.
struct Problem {
  std::size_t elements = 0, species = 0;
  std::array<std::size_t, kSpeciesCount> table_index{};
  std::array<std::array<double, kMaxElements>, kSpeciesCount> a{};  // [species][element]
  std::array<double, kMaxElements> b0{};         // kmol of each element per kmol given
  std::array<double, kSpeciesCount> start{};     // kmol per kmol given: the given amounts
};

bool set_up(const Mixture& given, Problem& problem) noexcept {
  const ElementTable& table = element_table();
  if (!table.fits) return false;
  const auto all = species_table();
  std::array<double, kMaxElements> b{};
  std::array<double, kSpeciesCount> given_amount{};
  for (std::size_t c = 0; c < given.count; ++c) {
    const std::size_t j = static_cast<std::size_t>(given.components[c].species - all.data());
    given_amount[j] = given.components[c].mole_fraction;
    for (std::size_t i = 0; i < table.count; ++i)
      b[i] += given.components[c].mole_fraction * table.atoms[j][i];
  }
  std::array<std::size_t, kMaxElements> element_index{};
  for (std::size_t i = 0; i < table.count; ++i)
    if (b[i] > 0) {
      element_index[problem.elements] = i;
      problem.b0[problem.elements++] = b[i];
    }
  for (std::size_t j = 0; j < kSpeciesCount; ++j) {
    bool made_of_given = true;
    for (std::size_t i = 0; i < table.count; ++i)
      if (table.atoms[j][i] > 0 && !(b[i] > 0)) made_of_given = false;
    if (!made_of_given) continue;
    const std::size_t k = problem.species++;
    problem.table_index[k] = j;
    for (std::size_t e = 0; e < problem.elements; ++e)
      problem.a[k][e] = table.atoms[j][element_index[e]];
    problem.start[k] = given_amount[j];
  }
  return problem.elements > 0;
}

// Gauss elimination with partial pivoting of an n x n system for `count`
// right-hand sides (overwritten by the solutions), after scaling rows and
// columns alike by the root of each row's largest entry: the balances of
// an element held mostly by trace species have entries many decades below
// the others, and the scaling keeps their pivots honest. False when the
// system is singular.
constexpr std::size_t kMaxUnknowns = kMaxElements + 1;
using Matrix = std::array<std::array<double, kMaxUnknowns>, kMaxUnknowns>;
using Vector = std::array<double, kMaxUnknowns>;

bool solve(Matrix m, std::size_t n, Vector* rhs, std::size_t count) noexcept {
  Vector scale{};
  for (std::size_t r = 0; r < n; ++r) {
    double largest = 0;
    for (std::size_t c = 0; c < n; ++c) largest = std::max(largest, std::fabs(m[r][c]));
    if (!(largest > 0) || !std::isfinite(largest)) return false;
    scale[r] = 1 / std::sqrt(largest);
  }
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t c = 0; c < n; ++c) m[r][c] *= scale[r] * scale[c];
    for (std::size_t q = 0; q < count; ++q) rhs[q][r] *= scale[r];
  }
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t r = k + 1; r < n; ++r)
      if (std::fabs(m[r][k]) > std::fabs(m[pivot][k])) pivot = r;
    if (!(std::fabs(m[pivot][k]) > 1e-200)) return false;
    std::swap(m[k], m[pivot]);
    for (std::size_t q = 0; q < count; ++q) std::swap(rhs[q][k], rhs[q][pivot]);
    for (std::size_t r = k + 1; r < n; ++r) {
      const double f = m[r][k] / m[k][k];
      if (f == 0) continue;
      for (std::size_t c = k; c < n; ++c) m[r][c] -= f * m[k][c];
      for (std::size_t q = 0; q < count; ++q) rhs[q][r] -= f * rhs[q][k];
    }
  }
  for (std::size_t q = 0; q < count; ++q)
    for (std::size_t k = n; k-- > 0;) {
      double sum = rhs[q][k];
      for (std::size_t c = k + 1; c < n; ++c) sum -= m[k][c] * rhs[q][c];
      rhs[q][k] = sum / m[k][k];
    }
  for (std::size_t q = 0; q < count; ++q)
    for (std::size_t r = 0; r < n; ++r) {
      rhs[q][r] *= scale[r];
      if (!std::isfinite(rhs[q][r])) return false;
    }
  return true;
}

// The species in the coordinates of a basis of components: the most
// abundant species whose element vectors are independent. The balances of
// the elements become balances of the components, each dominated by its
// own component, which keeps the system well conditioned when the major
// species fix some ratio of elements and only traces hold the rest (water
// of exact stoichiometry at room temperature: H2 and O2 near 1e-28).
// c[j] holds species j in components, c[S] the amounts of the components
// that the given elements make; basis[q] is component q's species.
using Coordinates = std::array<Vector, kSpeciesCount + 1>;

bool component_coordinates(const Problem& p, const std::array<double, kSpeciesCount>& n,
                           Coordinates& c, std::array<std::size_t, kMaxElements>& basis) noexcept {
  const std::size_t L = p.elements, S = p.species;
  std::array<std::size_t, kSpeciesCount> order{};
  for (std::size_t j = 0; j < S; ++j) order[j] = j;
  std::sort(order.begin(), order.begin() + S,
            [&](std::size_t x, std::size_t y) { return n[x] > n[y] || (n[x] == n[y] && x < y); });
  // Gram-Schmidt on the element vectors, in order of abundance.
  std::array<Vector, kMaxElements> kept{};
  Matrix basis_transposed{};  // column q: the element vector of component q
  std::size_t found = 0;
  for (std::size_t k = 0; k < S && found < L; ++k) {
    const std::size_t j = order[k];
    Vector r{};
    double norm = 0;
    for (std::size_t e = 0; e < L; ++e) norm += p.a[j][e] * p.a[j][e];
    for (std::size_t e = 0; e < L; ++e) r[e] = p.a[j][e];
    for (std::size_t q = 0; q < found; ++q) {
      double dot = 0;
      for (std::size_t e = 0; e < L; ++e) dot += r[e] * kept[q][e];
      for (std::size_t e = 0; e < L; ++e) r[e] -= dot * kept[q][e];
    }
    double rest = 0;
    for (std::size_t e = 0; e < L; ++e) rest += r[e] * r[e];
    if (!(rest > 1e-12 * norm)) continue;
    for (std::size_t e = 0; e < L; ++e) {
      kept[found][e] = r[e] / std::sqrt(rest);
      basis_transposed[e][found] = p.a[j][e];
    }
    basis[found++] = j;
  }
  if (found < L) return false;
  // a_j = sum_q c_jq a_(component q): solve E^T c_j = a_j, and E^T b0' = b0.
  for (std::size_t j = 0; j < S; ++j)
    for (std::size_t e = 0; e < L; ++e) c[j][e] = p.a[j][e];
  for (std::size_t e = 0; e < L; ++e) c[S][e] = p.b0[e];
  return solve(basis_transposed, L, c.data(), S + 1);
}

// The matrix of the component balances and the total amount at amounts n
// and total N: rows k < L are sum_j c_jk (c_ji pi_i + dlnN) n_j, row L the
// total's, whose last entry is sum n_j - N.
Matrix balance_matrix(const Problem& p, const Coordinates& c,
                      const std::array<double, kSpeciesCount>& n, double total_minus_N) noexcept {
  Matrix m{};
  const std::size_t L = p.elements;
  for (std::size_t j = 0; j < p.species; ++j) {
    for (std::size_t k = 0; k < L; ++k) {
      const double ckn = c[j][k] * n[j];
      if (ckn == 0) continue;
      for (std::size_t i = 0; i < L; ++i) m[k][i] += ckn * c[j][i];
      m[k][L] += ckn;
    }
  }
  for (std::size_t i = 0; i < L; ++i) m[L][i] = m[i][L];
  m[L][L] = total_minus_N;
  return m;
}

// A species below this mole fraction is a trace: it does not limit the
// step of the others, and its own growth is limited to kTraceCeiling.
constexpr double kTraceLog = -18.420680743952367;    // ln 1e-8
constexpr double kTraceCeilingLog = -9.210340371976184;  // ln 1e-4

}  // namespace

void equilibrium_range(const Mixture& given, double& t_low, double& t_high) noexcept {
  Problem problem;
  t_low = given.t_low;
  t_high = given.t_high;
  if (!set_up(given, problem)) return;
  const auto all = species_table();
  for (std::size_t k = 0; k < problem.species; ++k) {
    t_low = std::max(t_low, all[problem.table_index[k]].t_low);
    t_high = std::min(t_high, all[problem.table_index[k]].t_high);
  }
}

bool chemical_equilibrium(const Mixture& given, double T, double p_bar, double tolerance,
                          int max_steps, EquilibriumState& state) noexcept {
  Problem p;
  if (!(T > 0) || !(p_bar > 0) || !set_up(given, p)) return false;
  const auto all = species_table();
  const std::size_t L = p.elements, S = p.species;

  // Gibbs energy over R T of each species in its standard state, with the
  // pressure term; h/(R T) and cp/R for the properties.
  std::array<double, kSpeciesCount> g{}, hrt{}, cpr{}, s0{};
  const double ln_p = std::log(p_bar / kStandardPressure);
  for (std::size_t j = 0; j < S; ++j) {
    const Species& species = all[p.table_index[j]];
    hrt[j] = h_over_rt(species, T);
    s0[j] = s0_over_r(species, T);
    cpr[j] = cp_over_r(species, T);
    g[j] = hrt[j] - s0[j] + ln_p;
  }

  // The start: the given amounts, every other species at 1e-9 kmol per
  // kmol, a trace from the first step on (so that it does not hold back the
  // steps of the others while it falls), raised as far as the steps allow
  // where it forms; the total as their sum.
  std::array<double, kSpeciesCount> ln_n{}, n{};
  double N = 0;
  for (std::size_t j = 0; j < S; ++j) {
    n[j] = p.start[j] > 0 ? p.start[j] : 1e-9;
    ln_n[j] = std::log(n[j]);
    N += n[j];
  }
  double ln_N = std::log(N);

  // Never coarser than 1e-8 (a coarse TOLERANCE meant for a property must
  // not leave the composition unrefined: from about 3e-7 on, the whole step
  // that a small step takes lets the traces of a burnt fuel overshoot, and
  // no two small steps ever follow), never finer than round-off allows.
  const double limit = std::clamp(tolerance, 1e-14, 1e-8);
  std::array<Vector, 2> rhs{};
  std::array<double, kSpeciesCount> mu{};
  Coordinates c{};
  std::array<std::size_t, kMaxElements> basis{};
  bool converged = false, polished = false;
  int step = 0;
  for (; step < max_steps && !converged; ++step) {
    double sum_n = 0;
    for (std::size_t j = 0; j < S; ++j) {
      n[j] = std::exp(ln_n[j]);
      sum_n += n[j];
    }
    if (!component_coordinates(p, n, c, basis)) return false;
    // The chemical potentials over R T, less those that the components'
    // own make of each species: the components' become 0, every other
    // species' is its distance from equilibrium with them. The system's
    // answer is the same (the potentials take up the difference), but its
    // right-hand side no longer sums terms a hundred times the balances'
    // residuals at low temperatures, which kept them from round-off.
    for (std::size_t j = 0; j < S; ++j) mu[j] = g[j] + ln_n[j] - ln_N;
    Vector of_components{};
    for (std::size_t q = 0; q < L; ++q) of_components[q] = mu[basis[q]];
    for (std::size_t j = 0; j < S; ++j)
      for (std::size_t q = 0; q < L; ++q) mu[j] -= c[j][q] * of_components[q];
    rhs = {};
    for (std::size_t j = 0; j < S; ++j) {
      for (std::size_t k = 0; k < L; ++k) rhs[0][k] += c[j][k] * n[j] * (mu[j] - 1.0);
      rhs[0][L] += n[j] * mu[j];
    }
    // b0 - b + sum c n mu: the balance's residual folds into the sum above.
    for (std::size_t k = 0; k < L; ++k) rhs[0][k] += c[S][k];
    rhs[0][L] += std::exp(ln_N) - sum_n;
    if (!solve(balance_matrix(p, c, n, sum_n - std::exp(ln_N)), L + 1, rhs.data(), 1)) return false;
    const double d_ln_N = rhs[0][L];

    // The change of each species, and how much of the step to take.
    std::array<double, kSpeciesCount> d{};
    double largest = 5 * std::fabs(d_ln_N);
    double lambda = 1;
    bool small = std::fabs(d_ln_N) <= limit;
    for (std::size_t j = 0; j < S; ++j) {
      double pi_sum = 0;
      for (std::size_t k = 0; k < L; ++k) pi_sum += c[j][k] * rhs[0][k];
      d[j] = -mu[j] + pi_sum + d_ln_N;
      if (!std::isfinite(d[j])) return false;
      const double ln_x = ln_n[j] - ln_N;
      if (ln_x > kTraceLog) {
        largest = std::max(largest, std::fabs(d[j]));
      } else if (d[j] >= 0 && d[j] - d_ln_N > 0) {
        lambda = std::min(lambda, std::fabs((kTraceCeilingLog - ln_x) / (d[j] - d_ln_N)));
      }
      if (n[j] * std::fabs(d[j]) > limit * sum_n) small = false;
    }
    if (largest > 2) lambda = std::min(lambda, 2 / largest);
    // A small step is taken whole, so that every species follows the
    // potentials; one more after it leaves the balances at round-off (the
    // first one's linearisation of trace species still counts).
    if (small) lambda = 1;
    for (std::size_t j = 0; j < S; ++j) ln_n[j] += lambda * d[j];
    ln_N += lambda * d_ln_N;
    converged = small && polished;
    polished = small;
  }
  if (!converged) return false;

  // The equilibrium composition, and its derivatives with ln T at constant
  // p and with ln p at constant T (the shift of the composition).
  // The components take up what the balances still miss (by the tolerance
  // at most), so that the elements are kept to round-off; all but those
  // that are themselves traces, as the excess of an element in a mixture
  // of exact stoichiometry is, which round-off of the given amounts
  // already blurs: there the balance holds to the tolerance.
  for (std::size_t j = 0; j < S; ++j) n[j] = std::exp(ln_n[j]);
  if (!component_coordinates(p, n, c, basis)) return false;
  for (std::size_t q = 0; q < L; ++q) {
    double rest = c[S][q];
    for (std::size_t j = 0; j < S; ++j)
      if (j != basis[q]) rest -= c[j][q] * n[j];
    if (std::fabs(rest - n[basis[q]]) <= 1e-6 * n[basis[q]]) n[basis[q]] = rest;
  }
  N = 0;
  for (std::size_t j = 0; j < S; ++j) N += n[j];
  rhs = {};
  for (std::size_t j = 0; j < S; ++j) {
    for (std::size_t k = 0; k < L; ++k) {
      rhs[0][k] -= c[j][k] * n[j] * hrt[j];
      rhs[1][k] += c[j][k] * n[j];
    }
    rhs[0][L] -= n[j] * hrt[j];
    rhs[1][L] += n[j];
  }
  if (!solve(balance_matrix(p, c, n, 0.0), L + 1, rhs.data(), 2)) return false;
  const double dlnN_dlnT = rhs[0][L], dlnN_dlnp = rhs[1][L];

  double H = 0, Sr = 0, Cp = 0;  // over R, per kmol given
  state.mole_fraction = {};
  state.molar_mass = 0;
  for (std::size_t j = 0; j < S; ++j) {
    const double x = n[j] / N;
    state.mole_fraction[p.table_index[j]] = x;
    state.molar_mass += x * all[p.table_index[j]].molar_mass;
    H += n[j] * hrt[j];
    if (n[j] > 0) Sr += n[j] * (s0[j] - std::log(x));
    double pi_sum = 0;
    for (std::size_t k = 0; k < L; ++k) pi_sum += c[j][k] * rhs[0][k];
    Cp += n[j] * (cpr[j] + hrt[j] * (hrt[j] + pi_sum + dlnN_dlnT));
  }
  // The zero of h and s: the given composition at 0 °C and 1.01325 bar.
  double reference_s = -std::log(kReferencePressure / kStandardPressure);
  for (std::size_t q = 0; q < given.count; ++q)
    reference_s += given.components[q].mole_fraction *
                   s0_over_r(*given.components[q].species, kReferenceTemperature);
  const double r_given = kR / given.molar_mass;  // kJ/(kg K) per kmol given
  state.kmol_per_kg = N / given.molar_mass;
  state.gas_constant = kR * state.kmol_per_kg;
  state.h = r_given * (H * T - given.reference_enthalpy);
  state.u = state.h - state.gas_constant * T;
  state.s = r_given * (Sr - N * ln_p - reference_s);
  state.cp = r_given * Cp;
  state.cv = state.cp - state.gas_constant * (1 + dlnN_dlnT) * (1 + dlnN_dlnT) / (1 - dlnN_dlnp);
  state.v = state.gas_constant * T / (p_bar * 100.0);
  state.expansion = 1 + dlnN_dlnT;
  state.steps = step;
  return std::isfinite(state.h) && std::isfinite(state.s) && std::isfinite(state.cp) &&
         std::isfinite(state.cv) && state.cp > 0 && state.cv > 0;
}

}  // namespace tulkvr6::gases

namespace tulkvr6::gases {
namespace {

// The equilibria this thread computed last, by everything they depend on:
// a property call after another at the same state (h then cp, or the value
// and slope of an inverse function's step) costs no second solution.
struct KeptEquilibrium {
  bool used = false;
  std::array<Component, kSpeciesCount> components{};
  std::size_t count = 0;
  double T = 0, p = 0, tolerance = 0;
  int max_steps = 0;
  EquilibriumState state;
};

constexpr std::size_t kKeptEquilibria = 4;

struct KeptEquilibria {
  std::array<KeptEquilibrium, kKeptEquilibria> entries{};
  std::size_t next = 0;
};

// On the heap: the library's thread-local block must stay small (see the
// text cache).
thread_local std::unique_ptr<KeptEquilibria> kept;

bool same_gas(const KeptEquilibrium& entry, const Mixture& given) noexcept {
  if (entry.count != given.count) return false;
  for (std::size_t i = 0; i < given.count; ++i)
    if (entry.components[i].species != given.components[i].species ||
        entry.components[i].mole_fraction != given.components[i].mole_fraction)
      return false;
  return true;
}

}  // namespace

bool kept_equilibrium(const Mixture& given, double T, double p_bar, double tolerance,
                      int max_steps, EquilibriumState& state) noexcept {
  if (!kept) kept.reset(new (std::nothrow) KeptEquilibria);
  if (!kept) return chemical_equilibrium(given, T, p_bar, tolerance, max_steps, state);
  for (const KeptEquilibrium& entry : kept->entries)
    if (entry.used && entry.T == T && entry.p == p_bar && entry.tolerance == tolerance &&
        entry.max_steps == max_steps && same_gas(entry, given)) {
      state = entry.state;
      return true;
    }
  if (!chemical_equilibrium(given, T, p_bar, tolerance, max_steps, state)) return false;
  KeptEquilibrium& slot = kept->entries[kept->next];
  kept->next = (kept->next + 1) % kKeptEquilibria;
  slot.used = true;
  slot.components = given.components;
  slot.count = given.count;
  slot.T = T;
  slot.p = p_bar;
  slot.tolerance = tolerance;
  slot.max_steps = max_steps;
  slot.state = state;
  return true;
}

}  // namespace tulkvr6::gases
