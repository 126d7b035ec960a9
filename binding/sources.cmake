# The sources of binding/, listed by folder; the library, the sanitizer build
# and the fuzz build all compile exactly these. The public headers (VRX.h,
# VRX_wrap.h) sit at the top of binding/.

set(ORBISK_BINDING_SOURCES
  ${PROJECT_SOURCE_DIR}/binding/VRX.cpp
  ${PROJECT_SOURCE_DIR}/binding/VRX_wrap.cpp
  # Java strings (modified UTF-8) to and from the library's text
  ${PROJECT_SOURCE_DIR}/binding/strings/JavaStrings.cpp
)

# The public headers, which cmake --install installs.
set(ORBISK_BINDING_PUBLIC_HEADERS
  ${PROJECT_SOURCE_DIR}/binding/VRX.h
  ${PROJECT_SOURCE_DIR}/binding/VRX_wrap.h
)

# The folders of internal headers: private to the library, shared with the
# white-box tests and fuzzers.
set(ORBISK_BINDING_INTERNAL_DIRS
  ${PROJECT_SOURCE_DIR}/binding/strings
)
