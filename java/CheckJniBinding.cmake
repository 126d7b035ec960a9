# Compares the native methods that javac sees in VRXJNI.java with the binding.
#   MODE=header:  every declaration of `javac -h` must appear in WRAP_HEADER, and no other.
#   MODE=exports: `nm -D --defined-only LIBRARY` must define exactly the Java_VRXJNI_ names.
# Either way VRXJNI.java must declare all 34 native methods.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND ${JAVAC} -h ${WORK_DIR} -d ${WORK_DIR} ${JAVA_SOURCE}
  RESULT_VARIABLE javac_result)
if(NOT javac_result EQUAL 0)
  message(FATAL_ERROR "javac -h failed on ${JAVA_SOURCE}")
endif()

# The JNIEXPORT declarations of a header, whitespace made uniform, sorted.
function(jni_declarations header out)
  file(READ ${header} text)
  string(REGEX MATCHALL "JNIEXPORT[^;]*" found "${text}")
  set(result)
  foreach(declaration IN LISTS found)
    string(REGEX REPLACE "[ \t\r\n]+" " " declaration "${declaration}")
    string(REGEX REPLACE " ?([(),*]) ?" "\\1" declaration "${declaration}")
    list(APPEND result "${declaration}")
  endforeach()
  list(SORT result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

jni_declarations(${WORK_DIR}/VRXJNI.h generated)
list(LENGTH generated count)
# new_Ace, delete_Ace and the 32 Ace_ methods.
if(NOT count EQUAL 34)
  message(FATAL_ERROR "javac generated ${count} native declarations, expected 34")
endif()

if(MODE STREQUAL "header")
  jni_declarations(${WRAP_HEADER} written)
  set(missing ${generated})
  list(REMOVE_ITEM missing ${written})
  set(extra ${written})
  list(REMOVE_ITEM extra ${generated})
  if(missing OR extra)
    string(REPLACE ";" "\n  " missing "${missing}")
    string(REPLACE ";" "\n  " extra "${extra}")
    message(FATAL_ERROR "VRX_wrap.h differs from javac -h:\nmissing:\n  ${missing}\nnot declared by javac:\n  ${extra}")
  endif()
  message(STATUS "${count} declarations match javac -h")
elseif(MODE STREQUAL "exports")
  set(expected)
  foreach(declaration IN LISTS generated)
    string(REGEX MATCH "Java_VRXJNI_[A-Za-z0-9_]+" name "${declaration}")
    list(APPEND expected ${name})
  endforeach()
  list(SORT expected)
  execute_process(
    COMMAND ${NM} -D --defined-only ${LIBRARY}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_result)
  if(NOT nm_result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "Java_VRXJNI_[A-Za-z0-9_]+" exported "${symbols}")
  list(SORT exported)
  if(NOT exported STREQUAL expected)
    string(REPLACE ";" "\n  " exported "${exported}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "exports differ\nexported:\n  ${exported}\nexpected:\n  ${expected}")
  endif()
  message(STATUS "${count} Java_VRXJNI_ exports match")
else()
  message(FATAL_ERROR "MODE must be header or exports")
endif()
