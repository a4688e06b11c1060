# One place for the project's warning flags; every target links buoyancy_warnings.
add_library(buoyancy_warnings INTERFACE)
target_compile_options(buoyancy_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
