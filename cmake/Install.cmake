# The installed game: cmake --install build --prefix P, and its Debian package (cpack -G DEB in
# the build folder). The program goes to P/bin; its data (Graphics, Sound, Scenarios and the
# default Configuration.ini) to P/share/grimhollow, where the program finds it from its own
# folder (platform/game_folders.h); the desktop entry, the icons and the saved games' type to
# the desktop's shared folders, with the software centres' AppStream file; the manual page to
# share/man/man6 and the README, changelog and copyright to share/doc/grimhollow. The player's
# settings and saves are never installed: the game keeps them per user.
include(GNUInstallDirs)

set(GRIMHOLLOW_DATA_DESTINATION "${CMAKE_INSTALL_DATADIR}/grimhollow")

install(TARGETS grimhollow RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${GRIMHOLLOW_RUNTIME_DIR}/Graphics" "${GRIMHOLLOW_RUNTIME_DIR}/Sound"
                  "${GRIMHOLLOW_RUNTIME_DIR}/Scenarios"
        DESTINATION "${GRIMHOLLOW_DATA_DESTINATION}")
# The shipped defaults, not the build folder's copy, which holds the developer's own choices.
install(FILES "${PROJECT_SOURCE_DIR}/assets/Configuration.ini" DESTINATION "${GRIMHOLLOW_DATA_DESTINATION}")
install(FILES "${PROJECT_SOURCE_DIR}/assets/desktop/grimhollow.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/assets/desktop/grimhollow-mime.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" RENAME grimhollow.xml)
install(DIRECTORY "${GRIMHOLLOW_ICON_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
# How software centres list the game.
install(FILES "${PROJECT_SOURCE_DIR}/assets/desktop/invalid.grimhollow.Grimhollow.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The manual page and the package's changelog, compressed as Debian has them (gzip -9n: no name
# or time in the header, so the same sources give the same bytes). Made by the game target, as
# all that is installed.
set(GRIMHOLLOW_PACKAGE_DIR "${CMAKE_BINARY_DIR}/package")
set(package_documents "")
foreach(document "docs/grimhollow.6" "assets/package/changelog")
  get_filename_component(name "${document}" NAME)
  set(compressed "${GRIMHOLLOW_PACKAGE_DIR}/${name}.gz")
  add_custom_command(
    OUTPUT "${compressed}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${GRIMHOLLOW_PACKAGE_DIR}"
    COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh "${PROJECT_SOURCE_DIR}/${document}" "${compressed}"
    DEPENDS "${PROJECT_SOURCE_DIR}/${document}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND package_documents "${compressed}")
endforeach()
add_custom_target(package_documents ALL DEPENDS ${package_documents})
install(FILES "${GRIMHOLLOW_PACKAGE_DIR}/grimhollow.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# The documents of the package: the README, the changelog and the copyright.
set(GRIMHOLLOW_DOC_DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/grimhollow")
# install(FILES) copies a symbolic link as a link: a source tree reached through links (as the
# install tests' build of the game alone is) would install a link into that tree, dangling on
# every other machine. The files themselves are installed.
foreach(document README.md assets/package/copyright)
  get_filename_component(document_file "${PROJECT_SOURCE_DIR}/${document}" REALPATH)
  install(FILES "${document_file}" DESTINATION "${GRIMHOLLOW_DOC_DESTINATION}")
endforeach()
install(FILES "${GRIMHOLLOW_PACKAGE_DIR}/changelog.gz" DESTINATION "${GRIMHOLLOW_DOC_DESTINATION}")

# Installed straight into its prefix, the game brings the prefix's desktop caches up to date:
# the programs that open each type (share/applications/mimeinfo.cache) and the types themselves
# (share/mime), without which the file manager takes a saved game for another program's ".sav"
# and knows nothing to open it with. Not when DESTDIR stages the files elsewhere (CPack does):
# the caches belong to the machine the files end on, whose package triggers make them. Each
# tool only where it is installed.
install(CODE "set(grimhollow_data_dir \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    cmake_path(ABSOLUTE_PATH grimhollow_data_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
    foreach(cache IN ITEMS "update-desktop-database;applications" "update-mime-database;mime")
      list(GET cache 0 tool)
      list(GET cache 1 folder)
      find_program(grimhollow_${tool} ${tool})
      if(grimhollow_${tool})
        message(STATUS "Updating: ${grimhollow_data_dir}/${folder}")
        execute_process(COMMAND "${grimhollow_${tool}}" "${grimhollow_data_dir}/${folder}" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
          message(WARNING "${tool} ${grimhollow_data_dir}/${folder} failed (${status})")
        endif()
      endif()
    endforeach()
  endif()
]])

# The Debian package. dpkg-shlibdeps computes the libraries the program links; the sound
# libraries, which the program opens itself once the splash shows (platform/mixer_library.h),
# are invisible to it, so their packages and versions are taken from the dpkg database of this
# machine: the package that holds each library, and the dependency its shlibs file declares.
function(grimhollow_opened_library_dependency soname result)
  set(${result} "" PARENT_SCOPE)
  find_program(DPKG_QUERY dpkg-query)
  find_library(opened_library_${soname} NAMES "${soname}")
  set(library "${opened_library_${soname}}")
  if(NOT DPKG_QUERY OR NOT library)
    return()
  endif()
  file(REAL_PATH "${library}" real_library)
  foreach(path IN ITEMS "${library}" "${real_library}")
    execute_process(COMMAND "${DPKG_QUERY}" -S "${path}" OUTPUT_VARIABLE owner ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(status EQUAL 0)
      break()
    endif()
  endforeach()
  if(NOT status EQUAL 0)
    return()
  endif()
  string(REGEX REPLACE ":.*" "" package "${owner}")
  execute_process(COMMAND "${DPKG_QUERY}" --control-show "${package}" shlibs OUTPUT_VARIABLE shlibs ERROR_QUIET)
  # soname libSDL2_mixer-2.0.so.0 is the shlibs line "libSDL2_mixer-2.0 0 <dependency>".
  string(REGEX REPLACE "^(.*)\\.so\\.([0-9]+)$" "\\1 \\2" shlibs_key "${soname}")
  string(REGEX MATCH "(^|\n)${shlibs_key} ([^\n]+)" line "${shlibs}")
  if(line)
    set(${result} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${result} "${package}" PARENT_SCOPE)
  endif()
endfunction()

set(opened_dependencies "")
foreach(soname libSDL2-2.0.so.0 libSDL2_mixer-2.0.so.0)
  grimhollow_opened_library_dependency(${soname} dependency)
  if(dependency)
    list(APPEND opened_dependencies "${dependency}")
  endif()
endforeach()
list(JOIN opened_dependencies ", " opened_dependencies)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grimhollow)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based tactical wargame of the Second World War")
set(CPACK_PACKAGE_CONTACT "The Grimhollow developers <dev@grimhollow.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The program to /usr/games, as Debian wants a game's (cmake/DebianGamesLayout.cmake).
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/DebianGamesLayout.cmake")
set(CPACK_GRIMHOLLOW_STRIP "${CMAKE_STRIP}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${opened_dependencies}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Squads, leaders, support weapons, guns and tanks of four nations on a hex map,\n two players at one machine or one against the computer.")
include(CPack)
