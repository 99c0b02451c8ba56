// A gateway-shaped fixture for the bridge's own tests: a dispatching entry
// and a few wrappers that use the host interface exactly as the real gateway
// does, with behaviour chosen to expose the bridge's faults (an integer
// output, texts in, fifteen outputs, a wrapper that maps nothing, one that
// calls back into the bridge).
#include <cstring>
#include <iterator>

#include "call_state.h"
#include "call_trampoline.h"
#include "functions_without_row.h"
#include "host_layout.h"
#include "member_catalog.h"

namespace {

int check_counts(char* fname, int inputs, int outputs) {
  const unsigned long length = std::strlen(fname);
  return checkrhs_(fname, &inputs, &inputs, length) != 0 &&
         checklhs_(fname, &outputs, &outputs, length) != 0;
}

int fetch(int position, const char* type, int* m, int* n, int* lr) {
  char letter[2] = {type[0], 0};
  return getrhsvar_(&position, letter, m, n, lr, 1);
}

int create(int position, const char* type, int m, int n, int* lr) {
  char letter[2] = {type[0], 0};
  return createvar_(&position, letter, &m, &n, lr, 1);
}

void map_output(int slot, int position) { intersci_[tulkvr6::bridge::kOutputMapBase + slot] = position; }

// a + b element by element; NaN in a is refused the way the library refuses.
int fake_add(char* fname) {
  int m1, n1, l1, m2, n2, l2, l3;
  if (!check_counts(fname, 2, 1) || !fetch(1, "d", &m1, &n1, &l1) || !fetch(2, "d", &m2, &n2, &l2)) return 0;
  if (m1 != m2 || n1 != n2) {
    Scierror(999, "%s: argument b: dimension of this argument matrix doesn't equal to previous one.", fname);
    return 0;
  }
  if (!create(3, "d", m1, n1, &l3)) return 0;
  for (int k = 0; k < m1 * n1; ++k) {
    const double a = stack_[l1 - 1 + k];
    if (a != a) {
      Scierror(999, "Kelvara 6.5 error: %s", "a is NaN");
      return 0;
    }
    stack_[l3 - 1 + k] = a + stack_[l2 - 1 + k];
  }
  map_output(1, 3);
  return 0;
}

// Identifiers in, identifier + 1 out, as a 32-bit integer matrix.
int fake_next_id(char* fname) {
  int m, n, l1, l2;
  if (!check_counts(fname, 1, 1) || !fetch(1, "i", &m, &n, &l1) || !create(2, "i", m, n, &l2)) return 0;
  int* ints = reinterpret_cast<int*>(stack_);
  for (int k = 0; k < m * n; ++k) ints[l2 - 1 + k] = ints[l1 - 1 + k] + 1;
  map_output(1, 2);
  return 0;
}

// The byte length of each text, which shows what the gateway was handed.
int fake_text_length(char* fname) {
  int m, n, l2;
  char** texts = nullptr;
  if (!check_counts(fname, 1, 1) || !fetch(1, "S", &m, &n, reinterpret_cast<int*>(&texts)) ||
      !create(2, "d", m, n, &l2))
    return 0;
  for (int k = 0; k < m * n; ++k) stack_[l2 - 1 + k] = static_cast<double>(std::strlen(texts[k]));
  map_output(1, 2);
  return 0;
}

// Fifteen outputs: output j holds x * j.
int fake_fifteen(char* fname) {
  int m, n, l1;
  if (!check_counts(fname, 1, 15) || !fetch(1, "d", &m, &n, &l1)) return 0;
  int positions[15];
  for (int j = 0; j < 15; ++j) {
    if (!create(2 + j, "d", m, n, &positions[j])) return 0;
    for (int k = 0; k < m * n; ++k) stack_[positions[j] - 1 + k] = stack_[l1 - 1 + k] * (j + 1);
  }
  for (int j = 0; j < 15; ++j) map_output(j + 1, 2 + j);
  return 0;
}

// A faulty wrapper: no error, but no result either.
int fake_no_result(char* fname) {
  int l1;
  if (!check_counts(fname, 0, 1)) return 0;
  create(1, "d", 1, 1, &l1);
  return 0;
}

// Has Scilab's entry called again while this call runs, as if the
// interpreter had been re-entered from inside a wrapper.
int fake_reenter(char* fname) {
  if (!check_counts(fname, 0, 1)) return 0;
  char name[] = "fakeADD";
  tulkvr6::bridge::call_trampoline(name, tulkvr6::bridge::current_call()->context);
  return 0;
}

struct Row {
  GatewayWrapper wrapper;
  const char* name;
};

// In the gateway table's order.
constexpr Row kRows[] = {
    {fake_add, "fakeADD"},         {fake_fifteen, "fakeFIFTEEN"}, {fake_next_id, "fakeNEXTID"},
    {fake_no_result, "fakeNORESULT"}, {fake_reenter, "fakeREENTER"}, {fake_text_length, "fakeTEXTLENGTH"},
};

constexpr const char* kNoNames[] = {"x"};
const tulkvr6::MemberInfo kCatalog[] = {
    {"fakeADD", 0, "fake", kNoNames, "dd", kNoNames, "d"},
    {"fakeFIFTEEN", 0, "fake", kNoNames, "d", kNoNames, "ddddddddddddddd"},
    {"fakeNEXTID", 0, "fake", kNoNames, "i", kNoNames, "i"},
    {"fakeNORESULT", 0, "fake", kNoNames, "", kNoNames, "d"},
    {"fakeREENTER", 0, "fake", kNoNames, "", kNoNames, "d"},
    {"fakeTEXTLENGTH", 0, "fake", kNoNames, "S", kNoNames, "d"},
};

}  // namespace

namespace tulkvr6 {
std::span<const MemberInfo> member_catalog() { return kCatalog; }
// The fake gateway has no function without a row.
bool bridge::register_function_without_row(const wchar_t*) { return false; }
}  // namespace tulkvr6

extern "C" int sci_tulkvr6_lib_(void) {
  if (pvApiCtx == nullptr) pvApiCtx = static_cast<ApiContext*>(MyHeapAlloc(sizeof(ApiContext), "fake", 1));
  const Row& row = kRows[com_[tulkvr6::bridge::kComFunctionIndex] - 1];
  pvApiCtx->pstName = const_cast<char*>(row.name);
  sci_gateway(const_cast<char*>(row.name), row.wrapper);
  return 0;
}
