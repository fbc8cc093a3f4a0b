# What `cmake --install` puts under the prefix (cmake/Package.cmake makes the Debian package of it):
#   bin/orbitax, bin/orbitax-editor
#   share/applications/io.github.orbitax.editor.desktop, share/metainfo/io.github.orbitax.editor.metainfo.xml
#   share/icons/hicolor/scalable/apps/orbitax-editor.svg and hicolor/NxN/apps/orbitax-editor.png
#   share/mime/packages/orbitax-editor.xml (application/x-velox9-channel-db, known by its header)
#   share/man/man1/orbitax.1.gz, orbitax-editor.1.gz; share/bash-completion/completions/orbitax
#   share/doc/orbitax-editor/copyright, changelog.gz; share/doc/orbitax-editor/guide/ (the user guide)
include(GNUInstallDirs)

set(data ${PROJECT_SOURCE_DIR}/data)
# The package's name, not the project's (orbitax), as Debian looks for it.
set(ORBITAX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/orbitax-editor)

find_program(GZIP gzip REQUIRED)
# gzip -9n: no name or time stamp inside, so that the same source gives the same bytes.
function(orbitax_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}")
endfunction()

# The man pages carry the project's version.
set(manuals)
foreach(page orbitax orbitax-editor)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
  orbitax_gzip(${PROJECT_BINARY_DIR}/man/${page}.1 ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  list(APPEND manuals ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
endforeach()
orbitax_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/doc)
add_custom_target(orbitax_docs ALL DEPENDS ${manuals} ${PROJECT_BINARY_DIR}/doc/changelog.gz)

install(TARGETS orbitax RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/man/orbitax.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${data}/orbitax.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME orbitax)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${ORBITAX_DOCDIR})

if(ORBITAX_UI)
  install(TARGETS orbitax-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/man/orbitax-editor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${data}/io.github.orbitax.editor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${data}/io.github.orbitax.editor.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${data}/orbitax-editor-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME orbitax-editor.xml)
  install(FILES ${data}/orbitax-editor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The guide's pages and pictures, not the script that makes the pictures.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/guide/ DESTINATION ${ORBITAX_DOCDIR}/guide
          FILES_MATCHING PATTERN "*.html" PATTERN "*.png")

  # The PNG sizes are rendered from the SVG at build time, so that there is one drawing to keep.
  find_program(RSVG_CONVERT rsvg-convert)
  if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to render the icon")
  endif()
  set(icons)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/orbitax-editor.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${data}/orbitax-editor.svg
      DEPENDS ${data}/orbitax-editor.svg
      COMMENT "Rendering the ${size}x${size} icon")
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    list(APPEND icons ${png})
  endforeach()
  add_custom_target(orbitax_icons ALL DEPENDS ${icons})
endif()

include(cmake/Package.cmake)
