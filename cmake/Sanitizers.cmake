# AddressSanitizer and UBSan as an option: buoyancy_sanitizers carries the flags to whatever links
# it (every target links it beside buoyancy_warnings, so that no target of an instrumented build
# is left plain), and compiles into each program the sanitizers' options and leak suppressions
# (sanitizer_defaults.cpp.in), so that a test, the program or the fuzzer runs alike however it
# is started, with nothing to set in its environment.
option(BUOYANCY_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
add_library(buoyancy_sanitizers INTERFACE)
if(BUOYANCY_SANITIZE)
  set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(buoyancy_sanitizers INTERFACE ${flags})
  target_link_options(buoyancy_sanitizers INTERFACE ${flags})

  set(BUOYANCY_LEAK_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/sanitizer/third_party_leaks.supp)
  # Mesa unloads its GL driver with the last context; leaks of the driver would then be reported
  # from an unknown module at exit, out of the suppressions' reach. Where the window is built,
  # every program keeps the driver loaded for its whole life.
  set(BUOYANCY_GL_DRIVER "")
  if(BUOYANCY_BUILD_WINDOW)
    find_file(BUOYANCY_GL_DRIVER_FILE swrast_dri.so
      PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri
      NO_DEFAULT_PATH REQUIRED)
    set(BUOYANCY_GL_DRIVER ${BUOYANCY_GL_DRIVER_FILE})
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp.in
    ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp @ONLY)
  # Into programs only: a library would carry an unused copy of it.
  target_sources(buoyancy_sanitizers INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp>)
endif()
