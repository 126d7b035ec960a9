// The JNI exports: argument conversion, the handle and exception guard, and
// result conversion around one Ace operation each.
#include "VRX_wrap.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "AbandonedOperation.h"
#include "JavaStrings.h"
#include "VRX.h"

namespace {

// Java holds an Ace as the integer value of its address; 0 is no object.
Ace* FromHandle(jlong handle) { return reinterpret_cast<Ace*>(static_cast<std::intptr_t>(handle)); }

// The inverse of FromHandle: the pointer passes through std::intptr_t, and the 64-bit jlong
// carries it unchanged, so FromHandle(ToHandle(p)) gives p back and a null pointer becomes the
// handle 0.
jlong ToHandle(Ace* ace) { return static_cast<jlong>(reinterpret_cast<std::intptr_t>(ace)); }

// Runs one Ace operation for the export `exportName` (its Java method name)
// under the library's guard. The handle 0 gives `none`; an exception, after
// its report, gives `abandoned`: nothing may unwind into the Java virtual
// machine.
template <typename Result, typename Operation>
Result Forward(const char* exportName, jlong handle, Result none, Result abandoned,
               Operation&& operation) noexcept {
  // The handle is checked before the guard, so the handle 0 reports nothing, never runs the
  // operation and gives `none` at once.
  Ace* const ace = FromHandle(handle);
  if (ace == nullptr) return none;
  // The cast lets an operation return a plain int or char result for a jint or jchar export;
  // RunGuardedOr gives `abandoned` once it has reported an exception under `exportName`.
  return RunGuardedOr(exportName, abandoned, [&] { return static_cast<Result>(operation(*ace)); });
}

// The same where an abandoned operation gives the none result too.
template <typename Result, typename Operation>
Result Forward(const char* exportName, jlong handle, Result none, Operation&& operation) noexcept {
  // For example, Ace_GetNumReads gives -1 both for the handle 0 and for an operation that ran out
  // of memory, so Java cannot tell the two apart.
  return Forward(exportName, handle, none, none, std::forward<Operation>(operation));
}

// Void exports have no result to report with: the handle 0 does nothing, and an exception is
// reported by RunGuarded and goes no further.
template <typename Operation>
void ForwardVoid(const char* exportName, jlong handle, Operation&& operation) noexcept {
  Ace* const ace = FromHandle(handle);
  if (ace != nullptr) RunGuarded(exportName, [&] { operation(*ace); });
}

// The modified UTF-8 bytes of a Java string argument, released on scope exit.
class JavaStringChars {
 public:
  // The null second argument asks GetStringUTFChars nothing about copying; it gives null when the
  // characters cannot be obtained, and a null string is never passed to it.
  JavaStringChars(JNIEnv* env, jstring string)
      : mEnv(env),
        mString(string),
        mChars(string != nullptr ? env->GetStringUTFChars(string, nullptr) : nullptr) {}
  ~JavaStringChars() {
    // ReleaseStringUTFChars needs the same jstring that the characters came from, which is why
    // mString is kept beside mChars.
    if (mChars != nullptr) mEnv->ReleaseStringUTFChars(mString, mChars);
  }
  // A copy would release the same characters twice.
  JavaStringChars(const JavaStringChars&) = delete;
  JavaStringChars& operator=(const JavaStringChars&) = delete;

  // Null for a null string or one whose characters could not be obtained.
  const char* get() const { return mChars; }

 private:
  // The environment of the current export call; an object of this type lives only within that
  // call.
  JNIEnv* mEnv;
  jstring mString;
  const char* mChars;
};

// A new Java string, or null when there is no text or the JVM refuses it.
jstring ToJavaString(JNIEnv* env, std::optional<std::string_view> text) {
  // No text, as GetContigName gives for a bad contig index, becomes a null Java string rather than
  // an empty one.
  if (!text) return nullptr;
  // The text goes through ToModifiedUtf8 before NewStringUTF, which reads modified UTF-8 and stops
  // at the first NUL byte of the c_str() buffer.
  return env->NewStringUTF(ToModifiedUtf8(*text).c_str());
}

// For GetAlignedCharacters: no text, from an abandoned operation, gives null, while a present
// empty string gives an empty Java string.
jstring ToJavaString(JNIEnv* env, const std::optional<std::string>& text) {
  return text ? ToJavaString(env, std::string_view(*text)) : nullptr;
}

// The Ace operation for a path argument, given the path in standard UTF-8;
// 0 without a usable Java string. A string that names no file (an unpaired
// surrogate, a NUL) fails as an unopenable path does: `refuse` is given the
// path as it can be shown, and gives the result.
template <typename Refuse, typename Operation>
jint WithPath(JNIEnv* env, jstring path, Refuse&& refuse, Operation&& operation) {
  // The characters stay held until WithPath returns, after `refuse` or `operation` has run.
  const JavaStringChars chars(env, path);
  // 0, not -1: a null string, or one whose characters the JVM would not give, is answered apart
  // from a path that fails to open.
  if (chars.get() == nullptr) return 0;
  const std::optional<std::string> name = ToStandardUtf8(chars.get());
  // Only the readable form goes to `refuse`, for messages; no file name is derived from it.
  if (!name) return refuse(ToReadableUtf8(chars.get()));
  // `name` lives until WithPath returns, so its c_str() stays valid for the whole operation.
  return operation(name->c_str());
}

}  // namespace

extern "C" {

// Java owns the released object until it passes the handle to delete_Ace; running out of memory
// gives 0, which every other export treats as no object.
JNIEXPORT jlong JNICALL Java_VRXJNI_new_1Ace(JNIEnv*, jclass) {
  return RunGuardedOr("new_Ace", jlong{0},
                      [] { return ToHandle(std::make_unique<Ace>().release()); });
}

JNIEXPORT void JNICALL Java_VRXJNI_delete_1Ace(JNIEnv*, jclass, jlong handle) {
  // Rebuilding the unique_ptr deletes the Ace at once; for the handle 0 it holds null and deletes
  // nothing.
  RunGuarded("delete_Ace", [&] { std::unique_ptr<Ace>(FromHandle(handle)).reset(); });
}

// size and ContigNum give the same count; -1 only for the handle 0 or an abandoned call.
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1size(JNIEnv*, jclass, jlong handle) {
  return Forward("Ace_size", handle, jint{-1}, [](Ace& ace) { return ace.size(); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1ContigNum(JNIEnv*, jclass, jlong handle) {
  return Forward("Ace_ContigNum", handle, jint{-1}, [](Ace& ace) { return ace.ContigNum(); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1Open(JNIEnv* env, jclass, jlong handle, jstring path) {
  // The handle 0 and a string without characters give 0, as they always
  // have; an open abandoned on the way opened nothing, as -1 says.
  return Forward("Ace_Open", handle, jint{0}, jint{-1}, [&](Ace& ace) {
    return WithPath(
        env, path,
        [](const std::string& shown) {
          // Ace::Open is not called for such a path, so this refusal leaves the Ace's file state
          // untouched.
          std::cerr << "Unable to open " << shown << " as an ace file." << std::endl;
          return -1;
        },
        [&](const char* name) { return ace.Open(name); });
  });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1ReadContigBatch(JNIEnv*, jclass, jlong handle) {
  // The handle 0 gives the same -1 as the end of the file.
  return Forward("Ace_ReadContigBatch", handle, jint{-1},
                 [](Ace& ace) { return ace.ReadContigBatch(); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1Close(JNIEnv*, jclass, jlong handle) {
  ForwardVoid("Ace_Close", handle, [](Ace& ace) { ace.Close(); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetNumReads(JNIEnv*, jclass, jlong handle, jint c) {
  // -1 for the handle 0 too, the same result as for a contig index out of range.
  return Forward("Ace_GetNumReads", handle, jint{-1}, [c](Ace& ace) { return ace.GetNumReads(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetContigSize(JNIEnv*, jclass, jlong handle, jint c) {
  return Forward("Ace_GetContigSize", handle, jint{-1},
                 [c](Ace& ace) { return ace.GetContigSize(c); });
}

JNIEXPORT jstring JNICALL Java_VRXJNI_Ace_1GetContigName(JNIEnv* env, jclass, jlong handle,
                                                         jint c) {
  // jstring{} is the null Java string, given for the handle 0 and for an abandoned call; the new
  // string is made inside the guard.
  return Forward("Ace_GetContigName", handle, jstring{},
                 [&](Ace& ace) { return ToJavaString(env, ace.GetContigName(c)); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetReadQuality(JNIEnv* env, jclass, jlong handle,
                                                       jstring path) {
  // The handle 0 gives -1, but a null path string gives 0 through WithPath.
  return Forward("Ace_GetReadQuality", handle, jint{-1}, [&](Ace& ace) {
    return WithPath(
        env, path,
        // The later steps run as for a file that cannot be opened.
        [&](const std::string& shown) { return ace.GetReadQualityWithoutFile(shown.c_str()); },
        [&](const char* name) { return ace.GetReadQuality(name); });
  });
}

JNIEXPORT jchar JNICALL Java_VRXJNI_Ace_1GetAlignedCharacter(JNIEnv*, jclass, jlong handle, jint c,
                                                             jint read, jint column) {
  // The handle 0 gives the same '#' as a bad contig index, converted to a Java char.
  return Forward("Ace_GetAlignedCharacter", handle, ToJavaChar('#'),
                 [=](Ace& ace) { return ToJavaChar(ace.GetAlignedCharacter(c, read, column)); });
}

JNIEXPORT jstring JNICALL Java_VRXJNI_Ace_1GetAlignedCharacters(JNIEnv* env, jclass, jlong handle,
                                                                jint c, jint from, jint to,
                                                                jint column) {
  // Null for the handle 0 and for an abandoned call, an empty string for a bad contig index.
  return Forward("Ace_GetAlignedCharacters", handle, jstring{}, [&](Ace& ace) {
    return ToJavaString(env, ace.GetAlignedCharacters(c, from, to, column));
  });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeTemplateCoverage(JNIEnv*, jclass, jlong handle,
                                                                jint c) {
  // A Compute export returns nothing; Java reads the array element by element with the matching
  // Get export.
  ForwardVoid("Ace_ComputeTemplateCoverage", handle,
              [c](Ace& ace) { ace.ComputeTemplateCoverage(c); });
}

// -1 for the handle 0, the same as for an index outside the array.
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetTemplateCoverage(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetTemplateCoverage", handle, jint{-1},
                 [i](Ace& ace) { return ace.GetTemplateCoverage(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeBadTemplateCoverage(JNIEnv*, jclass, jlong handle,
                                                                   jint c) {
  ForwardVoid("Ace_ComputeBadTemplateCoverage", handle,
              [c](Ace& ace) { ace.ComputeBadTemplateCoverage(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetBadTemplateCoverage(JNIEnv*, jclass, jlong handle,
                                                               jint i) {
  return Forward("Ace_GetBadTemplateCoverage", handle, jint{-1},
                 [i](Ace& ace) { return ace.GetBadTemplateCoverage(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeTemplateSpan(JNIEnv*, jclass, jlong handle, jint c) {
  ForwardVoid("Ace_ComputeTemplateSpan", handle, [c](Ace& ace) { ace.ComputeTemplateSpan(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetTemplateSpan(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetTemplateSpan", handle, jint{-1},
                 [i](Ace& ace) { return ace.GetTemplateSpan(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeCoverage(JNIEnv*, jclass, jlong handle, jint c) {
  ForwardVoid("Ace_ComputeCoverage", handle, [c](Ace& ace) { ace.ComputeCoverage(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetCoverage(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetCoverage", handle, jint{-1}, [i](Ace& ace) { return ace.GetCoverage(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeQuality(JNIEnv*, jclass, jlong handle, jint c) {
  ForwardVoid("Ace_ComputeQuality", handle, [c](Ace& ace) { ace.ComputeQuality(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetQuality(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetQuality", handle, jint{-1}, [i](Ace& ace) { return ace.GetQuality(i); });
}

JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeHQDescrepency(JNIEnv*, jclass, jlong handle,
                                                             jint c) {
  ForwardVoid("Ace_ComputeHQDescrepency", handle, [c](Ace& ace) { ace.ComputeHQDescrepency(c); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetHQDescrepency(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetHQDescrepency", handle, jint{-1},
                 [i](Ace& ace) { return ace.GetHQDescrepency(i); });
}

// Also prints one line per bad template on standard output, which Java may read once the call
// returns.
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeBadTemplateEndPoints(JNIEnv*, jclass, jlong handle,
                                                                    jint c) {
  ForwardVoid("Ace_ComputeBadTemplateEndPoints", handle,
              [c](Ace& ace) { ace.ComputeBadTemplateEndPoints(c); });
}

// The handle 0 gives -1, apart from a contig with no bad templates, which gives 0.
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetNumBadTemplates(JNIEnv*, jclass, jlong handle) {
  return Forward("Ace_GetNumBadTemplates", handle, jint{-1},
                 [](Ace& ace) { return ace.GetNumBadTemplates(); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetRStart1(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetRStart1", handle, jint{-1}, [i](Ace& ace) { return ace.GetRStart1(i); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetRStart2(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetRStart2", handle, jint{-1}, [i](Ace& ace) { return ace.GetRStart2(i); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetREnd1(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetREnd1", handle, jint{-1}, [i](Ace& ace) { return ace.GetREnd1(i); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetREnd2(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetREnd2", handle, jint{-1}, [i](Ace& ace) { return ace.GetREnd2(i); });
}

// One call fills two arrays, read back by GetWGSCoverage and GetBACCoverage.
JNIEXPORT void JNICALL Java_VRXJNI_Ace_1ComputeWGSBACCoverage(JNIEnv*, jclass, jlong handle,
                                                              jint c) {
  ForwardVoid("Ace_ComputeWGSBACCoverage", handle, [c](Ace& ace) { ace.ComputeWGSBACCoverage(c); });
}

// Reads the array that the last ComputeWGSBACCoverage filled, or left as it was for a bad contig
// index.
JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetBACCoverage(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetBACCoverage", handle, jint{-1},
                 [i](Ace& ace) { return ace.GetBACCoverage(i); });
}

JNIEXPORT jint JNICALL Java_VRXJNI_Ace_1GetWGSCoverage(JNIEnv*, jclass, jlong handle, jint i) {
  return Forward("Ace_GetWGSCoverage", handle, jint{-1},
                 [i](Ace& ace) { return ace.GetWGSCoverage(i); });
}

}  // extern "C"
