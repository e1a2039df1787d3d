# Run by CPack on the Debian package's staged files before it packs them.
#
# Debian keeps the programs of section games in /usr/games, not /usr/bin. The program finds its
# data the same way from there (../share/grimhollow), and the desktop entry names it by its
# whole path, as /usr/games is not on every session's PATH (root's, for one).
#
# The program loses the sections a Debian package's programs do not carry: the compilers'
# version notes (.comment, .note), as Debian's packaging strips them (CPACK_GRIMHOLLOW_STRIP).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${staged}/bin/grimhollow")
  message(FATAL_ERROR "no staged program at ${staged}/bin/grimhollow")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/grimhollow" "${staged}/games/grimhollow")
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")
endif()

set(entry "${staged}/share/applications/grimhollow.desktop")
file(READ "${entry}" text)
foreach(key Exec TryExec)
  string(REPLACE "\n${key}=grimhollow" "\n${key}=/usr/games/grimhollow" text "${text}")
endforeach()
file(WRITE "${entry}" "${text}")

if(CPACK_GRIMHOLLOW_STRIP)
  execute_process(COMMAND "${CPACK_GRIMHOLLOW_STRIP}" --remove-section=.comment --remove-section=.note
                          "${staged}/games/grimhollow" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CPACK_GRIMHOLLOW_STRIP} failed on the program (${status})")
  endif()
endif()
