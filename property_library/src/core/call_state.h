// What every call of an entry starts from on its thread: the last-error code
// (last_error.h) and the groups of settings the call has taken (settings.h).
// Both are reset together when the export table starts a call, side by side
// so that the reset is a single store.
#pragma once

namespace tulkvr6 {

namespace detail {
struct alignas(8) CallState {
  int last_error_code;
  unsigned settings_taken;  // one bit per group of settings already taken in this call
};
// In the static TLS block: every entry writes it, so an access is a plain
// load or store, not a call into the dynamic linker. constinit: initialised
// without code, so no access goes through a thread-local initialisation
// wrapper.
extern constinit thread_local CallState call_state __attribute__((tls_model("initial-exec")));
}  // namespace detail

// The code cleared and no setting taken yet.
inline void start_call() noexcept { detail::call_state = {}; }

}  // namespace tulkvr6
