# Runs PROGRAM with ARGUMENTS (a list) and passes only when it exits with a
# non-zero status of its own (not on a signal). What it wrote is printed, for
# the test's pass expression.
#
#   cmake -DPROGRAM=... -DARGUMENTS=a;b -P expect_failure.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstallSteps.cmake)
require_variables(PROGRAM)

execute_process(COMMAND ${PROGRAM} ${ARGUMENTS}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT result MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "expected a failing exit status, got: ${result}")
endif()
