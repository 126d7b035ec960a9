# Runs tests that read the real assembler files with ORBISK_FIXTURES naming a
# folder that does not exist: each must end in time, pass, and report itself
# skipped with that folder named. Passes with "skipped without fixtures".
#
#   cmake -DMISSING=<folder> -DPROGRAMS=test_a;test_b:filter... -DRUNNER=RunWithFixtures.cmake
#         -P CheckSkipsWithoutFixtures.cmake
#
# PROGRAMS lists GoogleTest programs, each with an optional ":gtest filter".
foreach(variable MISSING PROGRAMS RUNNER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
if(EXISTS "${MISSING}")
  message(FATAL_ERROR "${MISSING} exists")
endif()
set(note "no real assembler files at ${MISSING}")

function(expect_skipped what result output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} ended with ${result}:\n${output}")
  endif()
  string(FIND "${output}" "${note}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} did not say \"${note}\":\n${output}")
  endif()
endfunction()

foreach(entry ${PROGRAMS})
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 program)
  set(filter "*")
  list(LENGTH parts count)
  if(count GREATER 1)
    list(GET parts 1 filter)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ORBISK_FIXTURES=${MISSING}
                          ${program} --gtest_filter=${filter}
                  TIMEOUT 120 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  expect_skipped("${program}" "${result}" "${out}${err}")
  if(out MATCHES "\\[  FAILED  \\]" OR NOT out MATCHES "\\[  SKIPPED \\]")
    message(FATAL_ERROR "${program} did not skip its tests:\n${out}")
  endif()
endforeach()

# A test run as a command: the command does not run.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ORBISK_FIXTURES=${MISSING}
                        ${CMAKE_COMMAND} -DFIXTURES=${MISSING} -DCOMMAND=false -P ${RUNNER}
                TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect_skipped("RunWithFixtures.cmake" "${result}" "${out}${err}")
message("skipped without fixtures")
