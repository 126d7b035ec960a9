# Runs COMMAND (a list) with each "{fixtures}" in it replaced by the folder of
# the real assembler files: the environment variable ORBISK_FIXTURES when it is
# set and not empty, else FIXTURES. Where that folder is absent, prints one
# line naming it instead, which the test's SKIP_REGULAR_EXPRESSION (see
# orbisk_fixture_test in tests/CMakeLists.txt) reports as skipped.
#
#   cmake -DFIXTURES=... -DCOMMAND=program;{fixtures}/jillion/fluSample.ace -P RunWithFixtures.cmake
#
# The command's output passes through, for the test's pass expression.
if(NOT DEFINED FIXTURES OR NOT DEFINED COMMAND)
  message(FATAL_ERROR "FIXTURES and COMMAND must be set")
endif()
if(NOT "$ENV{ORBISK_FIXTURES}" STREQUAL "")
  set(FIXTURES "$ENV{ORBISK_FIXTURES}")
endif()
if(NOT IS_DIRECTORY "${FIXTURES}")
  message("Skipped: no real assembler files at ${FIXTURES}")
  return()
endif()

string(REPLACE "{fixtures}" "${FIXTURES}" COMMAND "${COMMAND}")
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exited with ${result}: ${COMMAND}")
endif()
