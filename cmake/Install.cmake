# What `cmake --install` puts under the prefix, and the Debian package `cpack -G DEB` makes of it:
#   bin/orbitax, bin/orbitax-editor
#   share/applications/orbitax-editor.desktop
#   share/icons/hicolor/scalable/apps/orbitax-editor.svg and hicolor/NxN/apps/orbitax-editor.png
#   share/mime/packages/orbitax-editor.xml (application/x-velox9-channel-db, *.bin)
include(GNUInstallDirs)

install(TARGETS orbitax RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(ORBITAX_UI)
  install(TARGETS orbitax-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(data ${PROJECT_SOURCE_DIR}/data)
  install(FILES ${data}/orbitax-editor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${data}/orbitax-editor-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME orbitax-editor.xml)
  install(FILES ${data}/orbitax-editor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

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

set(CPACK_PACKAGE_NAME orbitax-editor)
set(CPACK_PACKAGE_VENDOR "ORBITA-X Editor")
set(CPACK_PACKAGE_CONTACT "ORBITA-X Editor maintainers <maintainers@orbitax.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Channel list editor for VELOX9 satellite receivers")
set(CPACK_PACKAGE_DESCRIPTION
    "ORBITA-X Editor opens the binary channel database of VELOX9 DVB-S/DVB-S2 receivers, edits channels, \
favourite lists, satellites and their transponder lists, and saves the file back byte for byte. The \
orbitax command lists, checks, converts and edits such files from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# The dependencies are the libraries the programs link, with the versions dpkg-shlibdeps reads from them;
# without it, the Qt libraries by name. libqt6gui6 holds the xcb platform plugin and depends on what that
# plugin needs. Wayland sessions do better with Qt's Wayland plugin.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6core6, libstdc++6, libc6")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
