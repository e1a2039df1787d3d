# Compiles every source of a build alone, with the options the build gives it, but makes no code
# (-fsyntax-only): each source is read, its templates instantiated and the compiler's warnings
# given as in the build, at a fraction of a build's cost. A source that misses an include fails
# here even when a unity build compiles it, because an earlier source of its batch brought the
# header in.
#
#   cmake -DCOMPILE_COMMANDS=<build>/compile_commands.json -DSOURCE_DIR=<top> -DCHECK_DIR=<dir>
#         [-DJOBS=<n>] -P cmake/check_sources_alone.cmake
#
# The sources are those of COMPILE_COMMANDS under SOURCE_DIR (what the build generates, such as
# moc's files, is not ours to check). The checks run as a ninja build in CHECK_DIR, JOBS at a
# time, and every failing source is reported: a source is checked again only when it, a header
# it includes or its options changed. Fails when any source fails.

cmake_minimum_required(VERSION 3.24)

foreach(variable COMPILE_COMMANDS SOURCE_DIR CHECK_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
find_program(NINJA_PROGRAM ninja)
if(NOT NINJA_PROGRAM)
  message(FATAL_ERROR "ninja is needed (scripts/deps installs it)")
endif()
cmake_path(ABSOLUTE_PATH SOURCE_DIR NORMALIZE)
cmake_path(ABSOLUTE_PATH CHECK_DIR NORMALIZE)
string(REGEX REPLACE "/$" "" SOURCE_DIR "${SOURCE_DIR}")
string(REGEX REPLACE "/$" "" CHECK_DIR "${CHECK_DIR}")
# The build's own folder, whose sources the build generated.
cmake_path(GET COMPILE_COMMANDS PARENT_PATH BUILD_DIR)
cmake_path(ABSOLUTE_PATH BUILD_DIR NORMALIZE)

# ninja's escapes: "$" in a value; "$", " " and ":" in a path of a build line.
function(ninja_value text result)
  string(REPLACE "$" "$$" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()
function(ninja_path text result)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE " " "$ " text "${text}")
  string(REPLACE ":" "$:" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${COMPILE_COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
set(rules "ninja_required_version = 1.5\n\n"
          "rule check\n"
          "  command = cd $dir && $compile -fsyntax-only -MD -MF $out.d -MT $out && : > $out\n"
          "  description = Checking $source\n"
          "  depfile = $out.d\n"
          "  deps = gcc\n\n")
set(edges "")
set(seen "")
set(checked 0)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON entry GET "${commands}" ${index})
    string(JSON source GET "${entry}" file)
    string(JSON directory GET "${entry}" directory)
    string(JSON compile ERROR_VARIABLE no_command GET "${entry}" command)
    if(no_command)
      message(FATAL_ERROR "${COMPILE_COMMANDS}: entry ${index} has no \"command\"")
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${directory}" NORMALIZE)
    cmake_path(IS_PREFIX SOURCE_DIR "${source}" NORMALIZE under_top)
    cmake_path(IS_PREFIX BUILD_DIR "${source}" NORMALIZE generated)
    if(NOT under_top OR generated)
      continue()
    endif()
    # The object file is not made: the command without its output, named after which the
    # check's stamp is.
    if(NOT compile MATCHES " -o +([^ ]+)")
      message(FATAL_ERROR "${COMPILE_COMMANDS}: no -o in the command of ${source}")
    endif()
    set(object "${CMAKE_MATCH_1}")
    string(REGEX REPLACE " -o +[^ ]+" "" compile "${compile}")
    # A source compiled the same way for two targets is checked once.
    string(SHA1 key "${directory}\n${compile}")
    list(FIND seen "${key}" known)
    if(NOT known EQUAL -1)
      continue()
    endif()
    list(APPEND seen "${key}")
    string(REGEX REPLACE "^(\\.\\./)+" "" object "${object}")
    ninja_path("${CHECK_DIR}/${object}.checked" stamp_path)
    ninja_path("${source}" source_path)
    ninja_value("${directory}" directory_value)
    ninja_value("${compile}" compile_value)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    ninja_value("${shown}" shown)
    string(APPEND edges "build ${stamp_path}: check ${source_path}\n"
                        "  dir = ${directory_value}\n  compile = ${compile_value}\n  source = ${shown}\n")
    math(EXPR checked "${checked} + 1")
  endforeach()
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "${COMPILE_COMMANDS}: no source under ${SOURCE_DIR}")
endif()

file(MAKE_DIRECTORY "${CHECK_DIR}")
set(ninja_file "${CHECK_DIR}/build.ninja")
string(CONCAT contents ${rules} "${edges}")
# Written only when it changed, so that ninja's record of what it checked stays valid.
set(old_contents "")
if(EXISTS "${ninja_file}")
  file(READ "${ninja_file}" old_contents)
endif()
if(NOT old_contents STREQUAL contents)
  file(WRITE "${ninja_file}" "${contents}")
endif()

set(jobs)
if(JOBS)
  set(jobs -j ${JOBS})
endif()
message(STATUS "Compiling ${checked} sources alone, without code (${CHECK_DIR})")
execute_process(COMMAND "${NINJA_PROGRAM}" -C "${CHECK_DIR}" -k 0 ${jobs} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "A source does not compile alone, or warns (above)")
endif()
