# -DTULKVR6_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report aborts the test that caused it.
# -DTULKVR6_SANITIZE_THREAD=ON builds with ThreadSanitizer instead, for the
# tests labelled "threads". The two cannot share one build.
option(TULKVR6_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TULKVR6_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(TULKVR6_SANITIZE AND TULKVR6_SANITIZE_THREAD)
  message(FATAL_ERROR "TULKVR6_SANITIZE and TULKVR6_SANITIZE_THREAD need separate builds")
endif()
# -O1, as the sanitizers advise: unoptimised code under them runs the sweep
# and the round trips ten times slower, and the checks see as much.
if(TULKVR6_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TULKVR6_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
