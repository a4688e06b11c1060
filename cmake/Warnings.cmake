# One place for the project's warning flags; every target links buoyancy_warnings, and through it
# the sanitizers when BUOYANCY_SANITIZE asks for them (cmake/Sanitizers.cmake), so that no target
# of an instrumented build is left plain.
option(BUOYANCY_WERROR "Treat the project's warnings as errors (the gate and CI turn it on)" OFF)
add_library(buoyancy_warnings INTERFACE)
target_compile_options(buoyancy_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion $<$<BOOL:${BUOYANCY_WERROR}>:-Werror>)
target_link_libraries(buoyancy_warnings INTERFACE buoyancy_sanitizers)
