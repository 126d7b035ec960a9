# Installs the build into a fresh prefix, then compiles a Java program with
# the installed VRXJNI.java and runs it against the installed library, as an
# application of one's own would:
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DPROGRAM=AssemblyReport.java
#         -DJAVAC=... -DJAVA=... -DACE=... -P check_installed_java.cmake
#
# The program's output is printed, for the test's pass expression.
include(${CMAKE_CURRENT_LIST_DIR}/InstallSteps.cmake)
require_variables(BUILD_DIR WORK_DIR PROGRAM JAVAC JAVA ACE)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
install_fresh(${BUILD_DIR} ${prefix})
file(GLOB_RECURSE binding ${prefix}/VRXJNI.java)
file(GLOB_RECURSE library ${prefix}/libOrbisk.so)
if(NOT binding OR NOT library)
  message(FATAL_ERROR "the installed copy lacks VRXJNI.java or libOrbisk.so")
endif()
get_filename_component(library_dir ${library} DIRECTORY)
get_filename_component(class ${PROGRAM} NAME_WE)

run(${JAVAC} -Xlint:all -Werror -d ${WORK_DIR}/classes ${binding} ${PROGRAM})
execute_process(
  COMMAND ${JAVA} -Djava.library.path=${library_dir} -cp ${WORK_DIR}/classes ${class} ${ACE}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed Java example exited with ${result}:\n${err}")
endif()
