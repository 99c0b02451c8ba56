# The project's warnings, in every target. They are errors only where
# TULKVR6_WARNINGS_AS_ERRORS asks for it (the test command), so that a
# compiler newer than the ones the project is tested with warns a user
# instead of stopping the build.
add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wcast-align -Wnull-dereference
  $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
  $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>)
if(TULKVR6_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
