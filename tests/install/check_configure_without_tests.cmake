# Configures the project as a caller who wants the library and its Java class
# but no tests would, on a machine without JUnit (its launcher is pointed at a
# file that does not exist): the configure must succeed.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P check_configure_without_tests.cmake
foreach(variable SOURCE_DIR WORK_DIR GENERATOR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
          -DORBISK_TESTS=OFF -DORBISK_BENCH=OFF -DORBISK_JAVA=ON
          -DORBISK_JUNIT_JAR=${WORK_DIR}/no-junit.jar --no-warn-unused-cli
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring without tests failed (${result}):\n${out}\n${err}")
endif()
message("configured without tests")
