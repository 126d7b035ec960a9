# The sources of toolkit/, listed by role; the library, the sanitizer build
# and the fuzz build all compile exactly these.

set(ORBISK_TOOLKIT_SOURCES
  ${PROJECT_SOURCE_DIR}/toolkit/AbandonedOperation.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/ContentChecks.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/FileChecks.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/FileDates.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/FileLists.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/FileNames.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/GzipFileReader.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/IntegerFields.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/KeyedHash.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/LineReading.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/LineSearch.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/NumberFormatting.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/NumberScanning.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/PaddedPrinting.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/SequenceBaseChecks.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/SequenceBuilding.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/SequenceOutput.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/SequencePositionMaps.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/SequenceQuality.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/SequenceSearch.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/SequenceTransforms.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/SequenceVectors.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/StringUtils.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/TokenScanning.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/VrxStream.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/WhiteSpaceStripping.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/gzstream.cpp
)

# ISA-L's inflate under the gzip reader, or its absence (ORBISK_ISAL).
if(ORBISK_ISAL)
  list(APPEND ORBISK_TOOLKIT_SOURCES ${PROJECT_SOURCE_DIR}/toolkit/IsalInflater.cpp)
else()
  list(APPEND ORBISK_TOOLKIT_SOURCES ${PROJECT_SOURCE_DIR}/toolkit/IsalInflaterAbsent.cpp)
endif()
