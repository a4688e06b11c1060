# Installation as a desktop program, and a Debian package of it built by CPack.
include(GNUInstallDirs)

set(BUOYANCY_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(BUOYANCY_MAINTAINER "buoyancy maintainers <maintainers@users.noreply.c-seed-bb489abd.example>")
# The release: the changelog's entry and the AppStream release, in the forms each wants.
set(BUOYANCY_RELEASE_DATE 2026-12-15)
set(BUOYANCY_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 00:00:00 +0000")
# The AppStream component: a reverse domain name; the menu entry stays buoyancy.desktop, which
# the component names as its launchable.
set(BUOYANCY_APPSTREAM_ID example.c_seed_bb489abd.buoyancy)
set(BUOYANCY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/buoyancy)

# Debian wants man pages and the changelog compressed with gzip -9n (no name, no time stamp),
# so the package is the same whenever it is built.
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${BUOYANCY_PACKAGING_DIR}/changelog.in ${packaging_out}/changelog @ONLY)
set(compressed)
foreach(source ${BUOYANCY_PACKAGING_DIR}/buoyancy-trace.1 ${BUOYANCY_PACKAGING_DIR}/buoyancy.1
               ${packaging_out}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${packaging_out}/${name}.gz
    COMMAND gzip -9n -c ${source} > ${packaging_out}/${name}.gz
    DEPENDS ${source} VERBATIM)
  list(APPEND compressed ${packaging_out}/${name}.gz)
endforeach()
add_custom_target(buoyancy_compressed_docs ALL DEPENDS ${compressed})

install(TARGETS buoyancy-trace RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_out}/buoyancy-trace.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_out}/changelog.gz ${BUOYANCY_PACKAGING_DIR}/copyright
  DESTINATION ${BUOYANCY_DOC_DIR})

# The window, its man page, menu entry, icon and AppStream metadata come only with the window
# build.
if(TARGET buoyancy)
  install(TARGETS buoyancy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${packaging_out}/buoyancy.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${BUOYANCY_PACKAGING_DIR}/buoyancy.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${BUOYANCY_PACKAGING_DIR}/buoyancy.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  configure_file(${BUOYANCY_PACKAGING_DIR}/buoyancy.metainfo.xml.in
    ${packaging_out}/${BUOYANCY_APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${packaging_out}/${BUOYANCY_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_PACKAGE_NAME buoyancy)
set(CPACK_PACKAGE_VENDOR "buoyancy maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interactive 3-D buoyancy demonstration and trajectory tool")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "A ball released in a vessel of liquid rises or sinks, overshoots and floats,\n"
  "computed step by step in x87 extended precision. buoyancy-trace writes the\n"
  "same motion as CSV, JSON or a chart.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${BUOYANCY_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
