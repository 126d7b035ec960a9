# The example programs of README.md, taken from its text at configure time, so
# that the program shown is the program the tests build.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)

# Writes the first block of README.md fenced as `language` (cpp, java) to
# `output`.
function(orbisk_readme_example language output)
  file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
  set(fence "```${language}\n")
  string(FIND "${readme}" "${fence}" begin)
  if(begin EQUAL -1)
    message(FATAL_ERROR "README.md holds no ${language} example")
  endif()
  string(LENGTH "${fence}" fence_length)
  math(EXPR begin "${begin} + ${fence_length}")
  string(SUBSTRING "${readme}" ${begin} -1 example)
  string(FIND "${example}" "```" end)
  string(SUBSTRING "${example}" 0 ${end} example)
  file(CONFIGURE OUTPUT ${output} CONTENT "${example}" @ONLY)
endfunction()
