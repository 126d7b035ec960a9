# Installs the build into a fresh prefix, then compiles the Java program of
# README.md with the installed VRXJNI.java and runs it against the installed
# library, as an application of one's own would:
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DREADME=... -DJAVAC=... -DJAVA=...
#         -DACE=... -P CheckInstalledJava.cmake
#
# The program's output is printed, for the test's pass expression.
foreach(variable BUILD_DIR WORK_DIR README JAVAC JAVA ACE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${result}):\n${out}\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The first Java block of the README is the program.
file(READ ${README} readme)
string(FIND "${readme}" "```java\n" begin)
if(begin EQUAL -1)
  message(FATAL_ERROR "README.md holds no Java example")
endif()
math(EXPR begin "${begin} + 8")
string(SUBSTRING "${readme}" ${begin} -1 program)
string(FIND "${program}" "```" end)
string(SUBSTRING "${program}" 0 ${end} program)
file(WRITE ${WORK_DIR}/src/AssemblyReport.java "${program}")

file(GLOB_RECURSE binding ${prefix}/VRXJNI.java)
file(GLOB_RECURSE library ${prefix}/libOrbisk.so)
if(NOT binding OR NOT library)
  message(FATAL_ERROR "the installed copy lacks VRXJNI.java or libOrbisk.so")
endif()
get_filename_component(library_dir ${library} DIRECTORY)
run(${JAVAC} -Xlint:all -Werror -d ${WORK_DIR}/classes ${binding} ${WORK_DIR}/src/AssemblyReport.java)
execute_process(
  COMMAND ${JAVA} -Djava.library.path=${library_dir} -cp ${WORK_DIR}/classes AssemblyReport ${ACE}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed Java example exited with ${result}:\n${err}")
endif()
