# Installation as a desktop program, and a Debian package of it built by CPack.
include(GNUInstallDirs)

set(BUOYANCY_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS buoyancy-trace RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${BUOYANCY_PACKAGING_DIR}/buoyancy-trace.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The window, its menu entry and its icon come only with the window build.
if(TARGET buoyancy)
  install(TARGETS buoyancy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${BUOYANCY_PACKAGING_DIR}/buoyancy.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${BUOYANCY_PACKAGING_DIR}/buoyancy.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME buoyancy)
set(CPACK_PACKAGE_VENDOR "buoyancy developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interactive 3-D buoyancy demonstration and trajectory tool")
set(CPACK_PACKAGE_DESCRIPTION
  "A ball released in a vessel of liquid rises or sinks, overshoots and floats, computed step by step in x87 extended precision. buoyancy-trace writes the same motion as CSV, JSON or a chart.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "buoyancy developers <buoyancy@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
