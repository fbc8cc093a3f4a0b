# The Debian package that `cpack -G DEB` makes of what cmake/Install.cmake installs. Its version is the
# project's; build it from the release preset, whose binaries carry dpkg-buildflags' hardening flags
# (cmake/BuildFlags.cmake). tests/install/deb-package.sh runs lintian on it.
set(CPACK_PACKAGE_NAME orbitax-editor)
set(CPACK_PACKAGE_VENDOR "ORBITA-X Editor")
set(CPACK_PACKAGE_CONTACT "ORBITA-X Editor maintainers <maintainers@orbitax.invalid>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/orbitax/orbitax-editor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Channel list editor for VELOX9 satellite receivers")
# Lines of at most 79 columns, paragraphs apart; CPack puts the space before each line and " ." between.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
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
# Qt's own dialogs and buttons speak the window's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
