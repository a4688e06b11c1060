# One place for the project's warning flags; every target links buoyancy_warnings (and, beside
# it, buoyancy_sanitizers: cmake/Sanitizers.cmake).
option(BUOYANCY_WERROR "Treat the project's warnings as errors (the gate and CI turn it on)" OFF)
add_library(buoyancy_warnings INTERFACE)
target_compile_options(buoyancy_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion $<$<BOOL:${BUOYANCY_WERROR}>:-Werror>)
