# Installs the build into a fresh prefix, builds tests/install/CMakeLists.txt
# (a separate project) against it and runs the program it builds:
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DGENERATOR=... -DEXAMPLE_SOURCE=...
#         -DACE=... -P check_install.cmake
#
# The program's output is printed, for the test's pass expression.
include(${CMAKE_CURRENT_LIST_DIR}/InstallSteps.cmake)
require_variables(BUILD_DIR WORK_DIR GENERATOR EXAMPLE_SOURCE ACE)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
install_fresh(${BUILD_DIR} ${prefix})
# The link name is a symbolic link to the versioned library.
file(GLOB_RECURSE link_name ${prefix}/libOrbisk.so)
if(NOT link_name OR NOT IS_SYMLINK "${link_name}")
  message(FATAL_ERROR "no link name libOrbisk.so for a versioned library under ${prefix}")
endif()
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK_DIR}/caller -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DEXAMPLE_SOURCE=${EXAMPLE_SOURCE})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/caller)
execute_process(COMMAND ${WORK_DIR}/caller/caller ${ACE} ${WORK_DIR}/written.ace
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed example exited with ${result}:\n${err}")
endif()
