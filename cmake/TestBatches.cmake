# CTest tests for a GoogleTest program, a few of its tests to a process.
#
# Each test process pays for what the program sets up before a test can run: the decoded sprite
# sheet, the line-of-sight image's fresh memory, Qt's start. Run one test per process and that
# set-up costs more than most tests themselves; run them all in one process and the suite stops
# running in parallel. So whole test suites, in the program's order, run together up to
# BATCH_SIZE tests to a process, as one CTest test named after its suites joined by "+"
# ("GunFire+GunFireLine"); a suite of more tests is split into parts of its own ("GunFire#1",
# "GunFire#2", ...). `ctest -R GunFire` runs the processes that hold the suite; the program
# itself, with --gtest_filter, runs any single test.
#
# The tests are listed after every build of the program (as gtest_discover_tests does), into a
# file that CTest includes.
#
#   gh_add_test_batches(TARGET [BATCH_SIZE n] [TIMEOUT seconds] [ENVIRONMENT VAR=value ...])

set(GH_TEST_BATCHES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/test_batches_discover.cmake")

function(gh_add_test_batches target)
  cmake_parse_arguments(ARG "" "BATCH_SIZE;TIMEOUT" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_BATCH_SIZE)
    set(ARG_BATCH_SIZE 8)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  # The environment travels to the script with "|" between its entries.
  string(REPLACE ";" "|" environment "${ARG_ENVIRONMENT}")
  set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches_tests.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
            ${CMAKE_COMMAND} -D "PROGRAM=$<TARGET_FILE:${target}>" -D "TESTS_FILE=${tests_file}"
            -D "BATCH_SIZE=${ARG_BATCH_SIZE}" -D "TIMEOUT=${ARG_TIMEOUT}" -D "ENVIRONMENT=${environment}"
            -D "WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
            -P "${GH_TEST_BATCHES_SCRIPT}"
    BYPRODUCTS "${tests_file}"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
