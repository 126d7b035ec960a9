# The support sources shared by the tests, the fuzzers and the benches. None
# of them uses GoogleTest, so a fuzzer or a bench links them as they are.
# Each build compiles them against its own build of the library: the main
# build against Orbisk, the fuzz build against the instrumented OrbiskFuzz.

set(ORBISK_SUPPORT_SOURCES
  ${PROJECT_SOURCE_DIR}/tests/support/AceText.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeJni.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/Fixtures.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/OutputCapture.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/ReadArrayChecks.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/ScratchFiles.cpp
)

# The support library `name`, built against `library`; made once per build,
# however many folders ask for it.
function(orbisk_support_library name library)
  if(TARGET ${name})
    return()
  endif()
  add_library(${name} STATIC ${ORBISK_SUPPORT_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(${name} PUBLIC ${library} OrbiskInternals)
  target_compile_definitions(${name} PRIVATE ORBISK_FIXTURES="${ORBISK_FIXTURES}")
endfunction()
