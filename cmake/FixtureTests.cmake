# Tests run as a command (not GoogleTest) that need the real assembler files.

# Adds the test `name` running COMMAND, in which "{fixtures}" stands for the
# fixture folder, through tests/support/RunWithFixtures.cmake: where the folder
# is absent at test time, the test is reported skipped with the folder named.
#
#   orbisk_fixture_test(name COMMAND program {fixtures}/jillion/fluSample.ace
#                       [WORKING_DIRECTORY dir])
function(orbisk_fixture_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY" "COMMAND")
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  string(REPLACE ";" "\\;" command "${arg_COMMAND}")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DFIXTURES=${ORBISK_FIXTURES} -DCOMMAND=${command}
                   -P ${PROJECT_SOURCE_DIR}/tests/support/RunWithFixtures.cmake
           WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "Skipped: no real assembler files at")
endfunction()
