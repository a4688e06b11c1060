# The wine prefix the cross-built programs and tests run in (the toolchain's emulator names it):
# made once per build tree by `wineboot -i`, which takes half a minute, before anything runs.
# Targets that run a program at build time depend on wine_prefix.
set(buoyancy_wine_ready ${BUOYANCY_WINEPREFIX}/system.reg)
add_custom_command(OUTPUT ${buoyancy_wine_ready}
  COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${BUOYANCY_WINEPREFIX} WINEARCH=win64
          WINEDEBUG=-all wineboot -i
  # wineboot returns before the server has written the registry out.
  COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${BUOYANCY_WINEPREFIX} wineserver -w
  COMMENT "Making the wine prefix ${BUOYANCY_WINEPREFIX}" VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${buoyancy_wine_ready})
