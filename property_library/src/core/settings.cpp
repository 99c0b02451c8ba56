#include "core/settings.h"

namespace tulkvr6::detail {

constinit thread_local SettingValues snapshot __attribute__((tls_model("initial-exec"))) = {};

}  // namespace tulkvr6::detail
