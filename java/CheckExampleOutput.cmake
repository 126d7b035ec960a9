# Runs the Java example on an assembly and its quality file, and compares what
# it prints with the expected table, byte for byte. Standard error must hold
# nothing but the quality reader's progress line: a warning of the reader
# (counts that disagree, a quality record that does not fit its read) would
# mean the assembly is not what the table was worked out from.
#
#   cmake -DJAVA=... -DLIBRARY_DIR=... -DCLASSES=... -DACE=... -DQUAL=...
#         -DEXPECTED=... -P CheckExampleOutput.cmake
cmake_minimum_required(VERSION 3.20)

foreach(variable JAVA LIBRARY_DIR CLASSES ACE QUAL EXPECTED)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "CheckExampleOutput.cmake needs -D${variable}=...")
  endif()
endforeach()

execute_process(
  COMMAND ${JAVA} -Djava.library.path=${LIBRARY_DIR} -cp ${CLASSES} OrbiskExample ${ACE} ${QUAL}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "OrbiskExample exited with ${result}:\n${err}")
endif()

file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "OrbiskExample printed:\n${out}\nexpected (${EXPECTED}):\n${expected}")
endif()
if(NOT err STREQUAL "Reading ${QUAL}...done.\n")
  message(FATAL_ERROR "OrbiskExample wrote on standard error:\n${err}")
endif()
