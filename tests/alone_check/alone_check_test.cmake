# The check of every source alone (cmake/check_sources_alone.cmake) on sources planted for it:
# each case is a build of one source, written as a compile_commands.json, and whether the check
# passes, and what it names when it fails.
#
#   cmake -DCXX=<compiler> -DCHECKER=<check_sources_alone.cmake> -DFIXTURES=<this folder>
#         -DWORK_DIR=<empty folder> -P alone_check_test.cmake

cmake_minimum_required(VERSION 3.24)

foreach(variable CXX CHECKER FIXTURES WORK_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

# name | source | compiler options | passes | a text the failure names
set(cases
  "alone|uses_its_includes.cpp|-Wall -Werror|YES|"
  "missing_include|misses_an_include.cpp|-Wall -Werror|NO|misses_an_include.cpp"
  "missing_include_in_its_batch|batch_of_both.cpp|-Wall -Werror|YES|"
  "warning|unused_variable.cpp|-Wall -Werror|NO|unused_variable.cpp"
  "warning_allowed|unused_variable.cpp|-Wall|YES|")

file(REMOVE_RECURSE "${WORK_DIR}")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 source)
  list(GET fields 2 options)
  list(GET fields 3 passes)
  list(LENGTH fields field_count)
  set(named "")
  if(field_count GREATER 4)
    list(GET fields 4 named)
  endif()
  set(build "${WORK_DIR}/${name}/build")
  file(MAKE_DIRECTORY "${build}")
  file(WRITE "${build}/compile_commands.json" "[\n{\n"
    "  \"directory\": \"${build}\",\n"
    "  \"command\": \"${CXX} ${options} -std=c++20 -o fixture.o -c ${FIXTURES}/${source}\",\n"
    "  \"file\": \"${FIXTURES}/${source}\",\n"
    "  \"output\": \"fixture.o\"\n}\n]\n")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DCOMPILE_COMMANDS=${build}/compile_commands.json -DSOURCE_DIR=${FIXTURES}
            -DCHECK_DIR=${WORK_DIR}/${name}/check -P "${CHECKER}"
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(status EQUAL 0)
    set(passed YES)
  else()
    set(passed NO)
  endif()
  if(NOT passed STREQUAL passes)
    string(APPEND failures "${name}: passed ${passed}, expected ${passes}\n${output}\n")
  elseif(named AND NOT output MATCHES "${named}:[0-9]+:[0-9]+: error")
    string(APPEND failures "${name}: the failure does not name ${named}\n${output}\n")
  elseif(EXISTS "${build}/fixture.o")
    string(APPEND failures "${name}: an object file was made\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH cases case_count)
message(STATUS "${case_count} cases as expected")
