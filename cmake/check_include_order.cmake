# The layers of src/ point one way. Each directory may include from itself, from the
# directories before it in LAYERS, and from game/ (the floor: Game, ViewServices, the player
# configuration). The engine is game .. session; the app is platform .. app.
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/check_include_order.cmake
#
# Fails with every include that goes against the order and is not in the list of known
# exceptions (cmake/include_order_exceptions.txt), and with every exception that no longer
# occurs: the list only shrinks.

set(LAYERS game state data board rules ai session platform render dialogs view app)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(allowed "")
file(STRINGS "${SOURCE_DIR}/cmake/include_order_exceptions.txt" exception_lines)
foreach(line IN LISTS exception_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  list(APPEND allowed "${line}")
endforeach()

set(violations "")
set(used_exceptions "")
foreach(layer IN LISTS LAYERS)
  list(FIND LAYERS ${layer} rank)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*$" "\\1" target "${include}")
      list(FIND LAYERS ${target} target_rank)
      if(target_rank LESS 0 OR target STREQUAL "game" OR NOT target_rank GREATER rank)
        continue()
      endif()
      set(entry "${file} -> ${target}")
      list(FIND allowed "${entry}" known)
      if(known LESS 0)
        list(APPEND violations "${entry}   (${include})")
      else()
        list(APPEND used_exceptions "${entry}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(stale "")
foreach(entry IN LISTS allowed)
  list(FIND used_exceptions "${entry}" used)
  if(used LESS 0)
    list(APPEND stale "${entry}")
  endif()
endforeach()

if(violations OR stale)
  string(REPLACE ";" "\n  " violation_text "${violations}")
  string(REPLACE ";" "\n  " stale_text "${stale}")
  message(FATAL_ERROR "Layer order: ${LAYERS} (each may include itself, earlier layers and game/).\n"
    "Includes against the order:\n  ${violation_text}\n"
    "Exceptions that no longer occur (remove them from cmake/include_order_exceptions.txt):\n  ${stale_text}\n")
endif()
list(REMOVE_DUPLICATES used_exceptions)
list(LENGTH used_exceptions count)
message(STATUS "Include order kept; ${count} known exceptions remain")
