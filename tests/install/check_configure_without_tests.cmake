# Configures the project as a caller who wants the library and its Java class
# but no tests would, on a machine without JUnit (its launcher is pointed at a
# file that does not exist): the configure must succeed.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P check_configure_without_tests.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstallSteps.cmake)
require_variables(SOURCE_DIR WORK_DIR GENERATOR)

file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
    -DORBISK_TESTS=OFF -DORBISK_BENCH=OFF -DORBISK_JAVA=ON
    -DORBISK_JUNIT_JAR=${WORK_DIR}/no-junit.jar --no-warn-unused-cli)
message("configured without tests")
