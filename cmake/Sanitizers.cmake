# -DTULKVR6_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report aborts the test that caused it.
option(TULKVR6_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TULKVR6_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
