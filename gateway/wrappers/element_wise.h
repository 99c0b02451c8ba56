// The one pattern every wrapper follows: check the argument counts, fetch the
// inputs and check their dimensions against input 1, create the outputs and
// check each for data, call the entry once per element (reading the
// last-error code after each, where the family does), and map the outputs
// only after an error-free loop. Every exit returns 0: errors reach the user
// through the host's error state alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "gateway/element_threads.h"
#include "gateway/exported.h"
#include "gateway/host_interface.h"
#include "gateway/property_library.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

struct Dimensions {
  int rows;
  int columns;
};

// Each step returns false when the call has to end: the host or the wrapper
// has raised the error by then.
bool check_argument_counts(char* fname, int inputs, int outputs);
// Fills dims from input 1 (left 1-by-1 when there is no input) and the data
// address of every input; for string matrices the address of the array of
// text addresses.
bool fetch_inputs(char* fname, std::span<const char> letters,
                  std::span<const char* const> names, Dimensions& dims,
                  std::span<std::uintptr_t> data);
bool create_outputs(char* fname, const char* function_name, std::span<const char> letters,
                    std::span<const char* const> extra_names, int first_position,
                    Dimensions dims, std::span<std::uintptr_t> data);
bool entries_bound(char* fname, int ordinal, bool reads_last_error);
void map_outputs(int inputs, int outputs);
// Rows times columns without overflow; a negative dimension counts as empty.
std::int64_t element_count(Dimensions dims);
[[gnu::cold, gnu::noinline]] void raise_library_error();

namespace detail {

// Typed views of a matrix on the host's stack, per entry parameter type,
// held as the address one past the last element: element(end, k) yields
// element k counted back from there (k < 0), or, for a result address, that
// element's address.
template <typename T>
struct Column;
template <>
struct Column<double> {
  using End = const double*;
  static End end(std::uintptr_t address, std::int64_t count) {
    return reinterpret_cast<End>(address) + count;
  }
  static double element(End end, std::int64_t k) { return end[k]; }
};
template <>
struct Column<int> {
  using End = const int*;
  static End end(std::uintptr_t address, std::int64_t count) {
    return reinterpret_cast<End>(address) + count;
  }
  static int element(End end, std::int64_t k) { return end[k]; }
};
template <>
struct Column<const char*> {
  using End = char* const*;
  static End end(std::uintptr_t address, std::int64_t count) {
    return reinterpret_cast<End>(address) + count;
  }
  static const char* element(End end, std::int64_t k) { return end[k]; }
};
template <>
struct Column<double*> {
  using End = double*;
  static End end(std::uintptr_t address, std::int64_t count) {
    return reinterpret_cast<End>(address) + count;
  }
  static double* element(End end, std::int64_t k) { return end + k; }
};

// Parameter I is input I while inputs last, then result address I - N,
// which is output I - N + 2 (output 1 holds the returned value).
template <std::size_t I, std::size_t N, std::size_t K>
std::uintptr_t parameter_address(const std::array<std::uintptr_t, N>& inputs,
                                 const std::array<std::uintptr_t, K>& outputs) {
  if constexpr (I < N) {
    return inputs[I];
  } else {
    return outputs[I - N + 1];
  }
}

// The loop takes the matrices as typed end pointers, parameters of a
// function of its own, and walks them all with one index counted up from
// -count to 0: live across the two calls per element are then only the
// ends, the index and the two entries, which the callee-saved registers
// hold, and the index's increment alone ends the loop. Inlined into the
// wrapper, where the addresses are integers from the host's stack indices,
// the compiler may rewrite the matrices as offsets of one another and reload
// one of them from the stack for every element.
#if defined(__clang__)
#define TULKVR6_OWN_FUNCTION gnu::noinline  // Clang has no noipa; noinline is its nearest
#else
#define TULKVR6_OWN_FUNCTION gnu::noipa
#endif
// Returns 0 when every element was computed, otherwise k of the element
// whose last-error code was set; the elements after it are not computed.
template <bool ReadsLastError, typename R, typename... A>
[[gnu::hot, TULKVR6_OWN_FUNCTION]] std::int64_t element_loop(R (*entry)(A...), std::int64_t count,
                                                     R* result_end,
                                                     typename Column<A>::End... ends) {
  if constexpr (ReadsLastError) {
    const auto last_error =
        reinterpret_cast<int (*)()>(bound_entry(last_error_code_ordinal));
    for (std::int64_t k = -count; k != 0; ++k) {
      result_end[k] = entry(Column<A>::element(ends, k)...);
      if (last_error() != 0) [[unlikely]] return k;
    }
  } else {
    for (std::int64_t k = -count; k != 0; ++k) {
      result_end[k] = entry(Column<A>::element(ends, k)...);
    }
  }
  return 0;
}

// Elements [begin, end) of one call, as run_element_ranges hands them out.
template <bool ReadsLastError, typename R, typename... A>
struct CallElements {
  R (*entry)(A...);
  R* result;
  std::array<std::uintptr_t, sizeof...(A)> parameters;

  static std::int64_t range(const void* context, std::int64_t begin, std::int64_t end) {
    const auto& call = *static_cast<const CallElements*>(context);
    return call.run(begin, end, std::make_index_sequence<sizeof...(A)>{});
  }
  template <std::size_t... I>
  std::int64_t run(std::int64_t begin, std::int64_t end, std::index_sequence<I...>) const {
    const std::int64_t k = element_loop<ReadsLastError>(
        entry, end - begin, result + end, Column<A>::end(parameters[I], end)...);
    return k == 0 ? -1 : end + k;
  }
};

// Worth a second thread: at least two grains, and no more threads than
// grains.
inline int threads_for(std::int64_t count, std::int64_t grain) {
  if (grain <= 0 || count < 2 * grain) return 1;
  return static_cast<int>(std::min<std::int64_t>(element_threads(), count / grain));
}

// Chunks small enough that the threads end together (one that is done with
// its own share takes the others' chunks), and no smaller than an eighth of
// a grain, against which taking a chunk costs little.
inline std::int64_t chunk_for(std::int64_t count, int threads, std::int64_t grain) {
  return std::max(count / (std::int64_t{64} * threads), std::max<std::int64_t>(grain / 8, 1));
}

}  // namespace detail

template <typename Family>
int run_member(char* fname, const Member<Family>& member) {
  using Form = typename Family::Form;
  using Traits = FormTraits<Form>;
  constexpr int inputs = static_cast<int>(Traits::inputs);
  constexpr int outputs = static_cast<int>(Traits::outputs);

  if (!check_argument_counts(fname, inputs, outputs)) return 0;
  Dimensions dims{1, 1};
  std::array<std::uintptr_t, Traits::inputs> input_data{};
  if (!fetch_inputs(fname, Traits::input_letters, member.input_names, dims, input_data)) return 0;
  std::array<std::uintptr_t, Traits::outputs> output_data{};
  if (!create_outputs(fname, member.name, Traits::output_letters, member.output_names,
                      inputs + 1, dims, output_data)) {
    return 0;
  }
  if (!entries_bound(fname, member.ordinal, Family::reads_last_error)) return 0;

  // void (*)() is the generic function pointer type: casting it back to the
  // entry's own signature is exactly how the export table is meant to be read.
  const auto entry = reinterpret_cast<Form*>(bound_entry(member.ordinal));
  const std::int64_t count = element_count(dims);
  const bool completed = [&]<typename R, typename... A, std::size_t... I>(
                             R (*typed)(A...), std::index_sequence<I...>) {
    R* const result = reinterpret_cast<R*>(output_data[0]);
    const int threads = detail::threads_for(count, Family::parallel_grain);
    if (threads == 1) [[likely]] {
      const std::int64_t k = detail::element_loop<Family::reads_last_error>(
          typed, count, result + count,
          detail::Column<A>::end(detail::parameter_address<I>(input_data, output_data), count)...);
      if (k == 0) return true;
      raise_library_error();
      return false;
    }
    using Elements = detail::CallElements<Family::reads_last_error, R, A...>;
    const Elements elements{typed, result,
                            {detail::parameter_address<I>(input_data, output_data)...}};
    const std::int64_t failed =
        run_element_ranges(count, detail::chunk_for(count, threads, Family::parallel_grain),
                           threads, &Elements::range, &elements);
    if (failed < 0) return true;
    // The first failing element once more on this thread, so that its
    // last-error state is the one the loop in order leaves.
    if (Elements::range(&elements, failed, count) >= 0) {
      raise_library_error();
      return false;
    }
    return true;
  }(entry, std::make_index_sequence<Traits::inputs + Traits::pointer_outputs>{});
  if (completed) map_outputs(inputs, outputs);
  return 0;
}

}  // namespace tulkvr6

// Defines the exported wrapper sci_<name> of one member row.
#define TULKVR6_DEFINE_WRAPPER(name, ordinal, Family, inputs, outputs)             \
  extern "C" TULKVR6_EXPORTED int sci_##name(char* fname) {                        \
    static constexpr ::tulkvr6::Member<::tulkvr6::Family> member{                \
        #name, ordinal, {TULKVR6_UNPAREN inputs}, {TULKVR6_UNPAREN outputs}};      \
    static_assert(::tulkvr6::fully_named(member), #name ": a name is missing");   \
    return ::tulkvr6::run_member(fname, member);                                   \
  }
