# The wine prefix the cross-built programs and tests run in (the toolchain's emulator names it):
# made once per build tree by `wineboot -i`, which takes half a minute, before anything runs.
# Targets that run a program at build time depend on wine_prefix.
set(buoyancy_wine_ready ${BUOYANCY_WINEPREFIX}/system.reg)
add_custom_command(OUTPUT ${buoyancy_wine_ready}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot -i
  # wineboot returns before the server has written the registry out.
  COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${BUOYANCY_WINEPREFIX} wineserver -w
  COMMENT "Making the wine prefix ${BUOYANCY_WINEPREFIX}" VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${buoyancy_wine_ready})

# The emulator as one program, for scripts that take a launcher and the program as their first
# word: `build/windows/wine-run build/windows/tools/buoyancy-trace/buoyancy-trace.exe --exact`.
set(BUOYANCY_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "' '" emulator)
file(GENERATE OUTPUT ${BUOYANCY_WINE_RUN} CONTENT "#!/bin/sh\nexec '${emulator}' \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                   WORLD_EXECUTE)
