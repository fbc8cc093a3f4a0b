# Debian's build flags for the build the package is made from (the release preset turns this on):
# dpkg-buildflags gives the preprocessor, compiler and linker flags, with every hardening feature
# (_FORTIFY_SOURCE, the stack protector, -z relro and -z now) unless DEB_BUILD_MAINT_OPTIONS in the
# environment says otherwise. The flags are read when CMake configures; reconfigure after changing the
# environment.
option(ORBITAX_DPKG_BUILDFLAGS "Compile and link with the flags dpkg-buildflags gives" OFF)
if(ORBITAX_DPKG_BUILDFLAGS)
  if(ORBITAX_SANITIZE)
    message(FATAL_ERROR "ORBITAX_DPKG_BUILDFLAGS is for the product build; _FORTIFY_SOURCE and the sanitizers do not mix")
  endif()
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (Debian package dpkg-dev) is missing: the build is not hardened")
  else()
    set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
    if(maint_options STREQUAL "")
      set(maint_options "hardening=+all")
    endif()
    set(ORBITAX_DPKG_FLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      # From the source folder, so that its -ffile-prefix-map makes the paths in the binaries relative.
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maint_options} ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      set(${kind} ${flags})
      list(APPEND ORBITAX_DPKG_FLAGS ${flags})
    endforeach()
    add_compile_options(${CPPFLAGS} ${CXXFLAGS})
    add_link_options(${LDFLAGS})
    message(STATUS "Flags of dpkg-buildflags (${maint_options}): ${ORBITAX_DPKG_FLAGS}")
  endif()
endif()
