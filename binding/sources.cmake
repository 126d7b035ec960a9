# The sources of binding/, listed by role; the library, the sanitizer build
# and the fuzz build all compile exactly these.

set(ORBISK_BINDING_SOURCES
  ${PROJECT_SOURCE_DIR}/binding/JavaStrings.cpp
  ${PROJECT_SOURCE_DIR}/binding/VRX.cpp
  ${PROJECT_SOURCE_DIR}/binding/VRX_wrap.cpp
)
