# The sources of toolkit/, listed by folder; the library, the sanitizer build
# and the fuzz build all compile exactly these. The public headers sit at the
# top of toolkit/; each folder below holds the sources of one role and the
# internal headers they share.

set(ORBISK_TOOLKIT_SOURCES
  # lines, tokens, numbers and strings
  ${PROJECT_SOURCE_DIR}/toolkit/text/ContentChecks.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/IntegerFields.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/LineReading.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/LineSearch.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/NumberFormatting.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/NumberScanning.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/PaddedPrinting.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/StringUtils.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/TokenScanning.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/text/WhiteSpaceStripping.cpp
  # file status, dates, names and lists
  ${PROJECT_SOURCE_DIR}/toolkit/files/FileChecks.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/files/FileDates.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/files/FileLists.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/files/FileNames.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/files/VrxStream.cpp
  # gzip and plain input streams
  ${PROJECT_SOURCE_DIR}/toolkit/gzip/GzipFileReader.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/gzip/gzstream.cpp
  # sequences, quality records and their vectors
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/LengthTotals.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/SequenceBaseChecks.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/SequenceBuilding.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/SequenceOutput.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/SequencePositionMaps.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/SequenceQuality.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/SequenceSearch.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/SequenceTransforms.cpp
  ${PROJECT_SOURCE_DIR}/toolkit/sequence/SequenceVectors.cpp
  # the keyed hash behind the hashed containers' lookup index
  ${PROJECT_SOURCE_DIR}/toolkit/hashing/KeyedHash.cpp
  # operations that end early on an exception and say so
  ${PROJECT_SOURCE_DIR}/toolkit/guards/AbandonedOperation.cpp
)

# ISA-L's inflate under the gzip reader, or its absence (ORBISK_ISAL).
if(ORBISK_ISAL)
  list(APPEND ORBISK_TOOLKIT_SOURCES ${PROJECT_SOURCE_DIR}/toolkit/gzip/IsalInflater.cpp)
else()
  list(APPEND ORBISK_TOOLKIT_SOURCES ${PROJECT_SOURCE_DIR}/toolkit/gzip/IsalInflaterAbsent.cpp)
endif()

# The public headers, which cmake --install installs.
set(ORBISK_TOOLKIT_PUBLIC_HEADERS
  ${PROJECT_SOURCE_DIR}/toolkit/CLibraryAdditions.h
  ${PROJECT_SOURCE_DIR}/toolkit/ChainIndex.h
  ${PROJECT_SOURCE_DIR}/toolkit/ChainedHashTable.h
  ${PROJECT_SOURCE_DIR}/toolkit/FileUtils.h
  ${PROJECT_SOURCE_DIR}/toolkit/GzipFileReader.h
  ${PROJECT_SOURCE_DIR}/toolkit/HashedContainers.h
  ${PROJECT_SOURCE_DIR}/toolkit/KeyedHash.h
  ${PROJECT_SOURCE_DIR}/toolkit/ParseUtils.h
  ${PROJECT_SOURCE_DIR}/toolkit/PrintUtils.h
  ${PROJECT_SOURCE_DIR}/toolkit/Sequence.h
  ${PROJECT_SOURCE_DIR}/toolkit/gzstream.h
)

# The folders of internal headers: private to the library, shared with the
# white-box tests, fuzzers and benches.
set(ORBISK_TOOLKIT_INTERNAL_DIRS
  ${PROJECT_SOURCE_DIR}/toolkit/text
  ${PROJECT_SOURCE_DIR}/toolkit/gzip
  ${PROJECT_SOURCE_DIR}/toolkit/guards
  ${PROJECT_SOURCE_DIR}/toolkit/sequence
)
