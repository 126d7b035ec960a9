// The JNI exports: argument conversion, the handle and exception guard, and
// result conversion around one Ace operation each.
#include "VRX_wrap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "VRX.h"

namespace {

// Java holds an Ace as the integer value of its address; 0 is no object.
Ace* FromHandle(jlong handle) { return reinterpret_cast<Ace*>(static_cast<std::intptr_t>(handle)); }

jlong ToHandle(Ace* ace) { return static_cast<jlong>(reinterpret_cast<std::intptr_t>(ace)); }

// Runs one Ace operation for an export. The handle 0 and any exception give
// `none`: nothing may unwind into the Java virtual machine.
template <typename Result, typename Operation>
Result Forward(jlong handle, Result none, Operation&& operation) noexcept {
  Ace* const ace = FromHandle(handle);
  if (ace == nullptr) return none;
  try {
    return static_cast<Result>(operation(*ace));
  } catch (...) {
    return none;
  }
}

template <typename Operation>
void ForwardVoid(jlong handle, Operation&& operation) noexcept {
  Ace* const ace = FromHandle(handle);
  if (ace == nullptr) return;
  try {
    operation(*ace);
  } catch (...) {
  }
}

// The modified UTF-8 bytes of a Java string argument, released on scope exit.
class JavaStringChars {
 public:
  JavaStringChars(JNIEnv* env, jstring string)
      : mEnv(env),
        mString(string),
        mChars(string != nullptr ? env->GetStringUTFChars(string, nullptr) : nullptr) {}
  ~JavaStringChars() {
    if (mChars != nullptr) mEnv->ReleaseStringUTFChars(mString, mChars);
  }
  JavaStringChars(const JavaStringChars&) = delete;
  JavaStringChars& operator=(const JavaStringChars&) = delete;

  // Null for a null string or one whose characters could not be obtained.
  const char* get() const { return mChars; }

 private:
  JNIEnv* mEnv;
  jstring mString;
  const char* mChars;
};

// A byte as the Java char that the character results give: sign extension,
// so 0..127 keep their code and a byte above 127 becomes 0xFF80..0xFFFF.
jchar ToJavaChar(char c) { return static_cast<jchar>(static_cast<signed char>(c)); }

// Encodes bytes so that NewStringUTF accepts them and every byte maps to the
// same Java char as ToJavaChar gives: NUL as C0 80, bytes above 127 as the
// three-byte form of their sign-extended char, ASCII unchanged.
std::string ToModifiedUtf8(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    const jchar code = ToJavaChar(c);
    if (code == 0) {
      encoded += '\xC0';
      encoded += '\x80';
    } else if (code < 0x80) {
      encoded += c;
    } else {
      encoded += static_cast<char>(0xE0 | (code >> 12));
      encoded += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      encoded += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return encoded;
}

// A new Java string, or null when there is no text or the JVM refuses it.
jstring ToJavaString(JNIEnv* env, std::optional<std::string_view> text) {
  if (!text) return nullptr;
  return env->NewStringUTF(ToModifiedUtf8(*text).c_str());
}

// The Ace operation for a path argument; 0 without a usable path.
template <typename Operation>
jint WithPath(JNIEnv* env, jstring path, Operation&& operation) {
  const JavaStringChars chars(env, path);
  return chars.get() != nullptr ? operation(chars.get()) : 0;
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_VRXJNI_new_1Ace(JNIEnv*, jclass) {
  try {
    return ToHandle(std::make_unique<Ace>().release());
  } catch (...) {
    return 0;
  }
}

JNIEXPORT void JNICALL Java_VRXJNI_delete_1Ace(JNIEnv*, jclass, jlong handle) {
  try {
    std::unique_ptr<Ace>(FromHandle(handle)).reset();
  } catch (...) {
  }
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1size(JNIEnv*, jclass, jlong handle) {
  return Forward(handle, jint{-1}, [](Ace& ace) { return ace.size(); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1ContigNum(JNIEnv*, jclass, jlong handle) {
  return Forward(handle, jint{-1}, [](Ace& ace) { return ace.ContigNum(); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1Open(JNIEnv* env, jclass, jlong handle, jstring path) {
  return Forward(handle, jint{0}, [&](Ace& ace) {
    return WithPath(env, path, [&](const char* name) { return ace.Open(name); });
  });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1ReadContigBatch(JNIEnv*, jclass, jlong handle) {
  return Forward(handle, jint{-1}, [](Ace& ace) { return ace.ReadContigBatch(); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1Close(JNIEnv*, jclass, jlong handle) {
  ForwardVoid(handle, [](Ace& ace) { ace.Close(); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetNumReads(JNIEnv*, jclass, jlong handle, jint c) {
  return Forward(handle, jint{-1}, [c](Ace& ace) { return ace.GetNumReads(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetContigSize(JNIEnv*, jclass, jlong handle, jint c) {
  return Forward(handle, jint{-1}, [c](Ace& ace) { return ace.GetContigSize(c); });
}

JNIEXPORT jstring JNICALL Java_VRXJNI_Ace_1GetContigName(JNIEnv* env, jclass, jlong handle,
                                                         jint c) {
  return Forward(handle, jstring{},
                 [&](Ace& ace) { return ToJavaString(env, ace.GetContigName(c)); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetReadQuality(JNIEnv* env, jclass, jlong handle,
                                                       jstring path) {
  return Forward(handle, jint{-1}, [&](Ace& ace) {
    return WithPath(env, path, [&](const char* name) { return ace.GetReadQuality(name); });
  });
}

JNIEXPORT jchar JNICALL Java_VRXJNI_Ace_1GetAlignedCharacter(JNIEnv*, jclass, jlong handle, jint c,
                                                             jint read, jint column) {
  return Forward(handle, ToJavaChar('#'),
                 [=](Ace& ace) { return ToJavaChar(ace.GetAlignedCharacter(c, read, column)); });
}

JNIEXPORT jstring JNICALL Java_VRXJNI_Ace_1GetAlignedCharacters(JNIEnv* env, jclass, jlong handle,
                                                                jint c, jint from, jint to,
                                                                jint column) {
  return Forward(handle, jstring{}, [&](Ace& ace) {
    return ToJavaString(env, ace.GetAlignedCharacters(c, from, to, column));
  });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeTemplateCoverage(JNIEnv*, jclass, jlong handle,
                                                                jint c) {
  ForwardVoid(handle, [c](Ace& ace) { ace.ComputeTemplateCoverage(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetTemplateCoverage(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetTemplateCoverage(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeBadTemplateCoverage(JNIEnv*, jclass, jlong handle,
                                                                   jint c) {
  ForwardVoid(handle, [c](Ace& ace) { ace.ComputeBadTemplateCoverage(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetBadTemplateCoverage(JNIEnv*, jclass, jlong handle,
                                                               jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetBadTemplateCoverage(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeTemplateSpan(JNIEnv*, jclass, jlong handle, jint c) {
  ForwardVoid(handle, [c](Ace& ace) { ace.ComputeTemplateSpan(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetTemplateSpan(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetTemplateSpan(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeCoverage(JNIEnv*, jclass, jlong handle, jint c) {
  ForwardVoid(handle, [c](Ace& ace) { ace.ComputeCoverage(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetCoverage(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetCoverage(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeQuality(JNIEnv*, jclass, jlong handle, jint c) {
  ForwardVoid(handle, [c](Ace& ace) { ace.ComputeQuality(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetQuality(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetQuality(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeHQDescrepency(JNIEnv*, jclass, jlong handle,
                                                             jint c) {
  ForwardVoid(handle, [c](Ace& ace) { ace.ComputeHQDescrepency(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetHQDescrepency(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetHQDescrepency(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeBadTemplateEndPoints(JNIEnv*, jclass, jlong handle,
                                                                    jint c) {
  ForwardVoid(handle, [c](Ace& ace) { ace.ComputeBadTemplateEndPoints(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetNumBadTemplates(JNIEnv*, jclass, jlong handle) {
  return Forward(handle, jint{-1}, [](Ace& ace) { return ace.GetNumBadTemplates(); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetRStart1(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetRStart1(i); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetRStart2(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetRStart2(i); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetREnd1(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetREnd1(i); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetREnd2(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetREnd2(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeWGSBACCoverage(JNIEnv*, jclass, jlong handle,
                                                              jint c) {
  ForwardVoid(handle, [c](Ace& ace) { ace.ComputeWGSBACCoverage(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetBACCoverage(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetBACCoverage(i); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetWGSCoverage(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward(handle, jint{-1}, [i](Ace& ace) { return ace.GetWGSCoverage(i); });
}

}  // extern "C"
