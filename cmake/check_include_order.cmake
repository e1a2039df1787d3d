# The layers of src/ point one way. Each directory may include from itself, from the
# directories before it in LAYERS, and from game/ (the floor: Game, ViewServices, the player
# configuration). The engine is game .. session; the app is platform .. app.
#
# Inside a layer whose folders have an order of their own (<layer>_PARTS), the folders point
# one way too: a file in src/<layer>/<part>/ may include its own folder and the folders before
# it in the list; the files directly in src/<layer>/ stand above all of them.
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/check_include_order.cmake
#
# Fails with every include that goes against the order and is not in the list of known
# exceptions (cmake/include_order_exceptions.txt), and with every exception that no longer
# occurs: the list only shrinks.

set(LAYERS game state data board rules ai session platform render dialogs view app)
# The computer opponent: what all its parts share, the hit estimators, the target search, fire
# planning and execution, movement (with the orders given before fire), automatic placement,
# and the segment drivers that call them.
set(ai_PARTS shared estimate target_search fire move setup drivers)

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
      set(entry "")
      if(target_rank GREATER rank AND NOT target STREQUAL "game")
        set(entry "${file} -> ${target}")
      elseif(target STREQUAL layer AND DEFINED ${layer}_PARTS)
        # Within the layer: the folder of the file and the folder of the include, by their
        # place in the layer's order (a file directly in the layer ranks above every folder).
        list(LENGTH ${layer}_PARTS top)
        set(part_rank ${top})
        set(part "")
        if(file MATCHES "^src/${layer}/([a-z_]+)/")
          set(part ${CMAKE_MATCH_1})
          list(FIND ${layer}_PARTS ${part} part_rank)
        endif()
        set(included_rank ${top})
        if(include MATCHES "\"${layer}/([a-z_]+)/")
          set(included_part ${CMAKE_MATCH_1})
          list(FIND ${layer}_PARTS ${included_part} included_rank)
          if(included_rank LESS 0)
            set(included_rank ${top})
          endif()
        else()
          set(included_part "${layer}")
        endif()
        if(part_rank LESS 0)
          set(entry "${file}: src/${layer}/${part}/ is missing from ${layer}_PARTS")
        elseif(included_rank GREATER part_rank)
          set(entry "${file} -> ${included_part}")
        endif()
      endif()
      if(entry STREQUAL "")
        continue()
      endif()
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
    "Folder order within ai/: ${ai_PARTS} (each may include itself and earlier folders).\n"
    "Includes against the order:\n  ${violation_text}\n"
    "Exceptions that no longer occur (remove them from cmake/include_order_exceptions.txt):\n  ${stale_text}\n")
endif()
list(REMOVE_DUPLICATES used_exceptions)
list(LENGTH used_exceptions count)
message(STATUS "Include order kept; ${count} known exceptions remain")
