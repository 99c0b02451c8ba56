#include "core/call_state.h"

namespace tulkvr6::detail {

constinit thread_local CallState call_state __attribute__((tls_model("initial-exec"))) = {};

}  // namespace tulkvr6::detail
