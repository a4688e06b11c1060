# The Windows edition as a teacher copies it: one zip holding the programs, a read-me and the
# copyright, unpacked anywhere and run with no installation. `cmake --build --preset windows
# --target windows_zip` writes buoyancy-VERSION-windows-x86_64.zip in the build tree.
set(BUOYANCY_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/buoyancy-${PROJECT_VERSION}-windows-x86_64.zip)
set(zip_dir ${PROJECT_BINARY_DIR}/windows-zip/buoyancy-${PROJECT_VERSION})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/windows-zip)
set(zip_targets buoyancy-trace)
if(TARGET buoyancy)
  list(APPEND zip_targets buoyancy)
endif()
set(zip_programs)
foreach(target ${zip_targets})
  list(APPEND zip_programs $<TARGET_FILE:${target}>)
endforeach()
set(zip_documents ${PROJECT_SOURCE_DIR}/packaging/windows-readme.txt
  ${PROJECT_SOURCE_DIR}/packaging/copyright)
add_custom_command(OUTPUT ${BUOYANCY_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_dir} ${BUOYANCY_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${zip_programs} ${zip_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/windows-readme.txt
          ${zip_dir}/README.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/copyright
          ${zip_dir}/copyright.txt
  # Windows' own editor wants CRLF line ends in the texts.
  COMMAND sed -i -e "s/$/\\r/" ${zip_dir}/README.txt ${zip_dir}/copyright.txt
  COMMAND zip -q -X -r ${BUOYANCY_WINDOWS_ZIP} buoyancy-${PROJECT_VERSION}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/windows-zip
  DEPENDS ${zip_targets} ${zip_documents}
  COMMENT "Packing ${BUOYANCY_WINDOWS_ZIP}" VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${BUOYANCY_WINDOWS_ZIP})
