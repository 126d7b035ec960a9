/*
 * Implements the three JNI string functions as static functions in a function table, so an export
 * called with env() behaves as it would under a virtual machine. Each function finds its FakeJni
 * through the table's reserved0 slot. A jstring argument is the address of a caller's std::string,
 * and a jstring result is the address of a string kept in mCreated. Counters pair each
 * GetStringUTFChars with its release, and each misuse ends in Fail.
 */
#include "FakeJni.h"

#include <cstddef>
#include <cstdio>

namespace testsupport {
namespace {

// Prints the message and traps, so the run stops at the misuse itself instead of going on with bad
// state.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "FakeJni: %s\n", what);
  __builtin_trap();
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Modified UTF-8 as the JVM accepts it: ASCII 1..127, two-byte forms (C0 80
// for NUL included) and three-byte forms; no four-byte forms, no bare
// continuation bytes, no truncated sequences.
bool IsModifiedUtf8(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  for (std::size_t i = 0; bytes[i] != 0;) {
    const unsigned char lead = bytes[i];
    std::size_t length = 0;
    if (lead < 0x80) {
      length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
    } else {
      return false;
    }
    // A truncated sequence reaches the terminating zero, which is not a continuation byte, so the
    // check returns false before reading past the end; for example "\xE0\x80" fails at k = 2.
    for (std::size_t k = 1; k < length; ++k)
      if (!IsContinuation(bytes[i + k])) return false;
    i += length;
  }
  return true;
}

}  // namespace

FakeJni::FakeJni() {
  mTable.GetStringUTFChars = &FakeJni::GetStringUTFChars;
  mTable.ReleaseStringUTFChars = &FakeJni::ReleaseStringUTFChars;
  mTable.NewStringUTF = &FakeJni::NewStringUTF;
  mTable.reserved0 = this;  // the way back from JNIEnv* to this object
  mEnv.functions = &mTable;
}

jstring FakeJni::Argument(const std::string& text) {
  return reinterpret_cast<jstring>(const_cast<std::string*>(&text));
}

void FakeJni::CheckBalanced() const {
  if (mAcquired != mReleased) Fail("string characters obtained and never released");
}

FakeJni& FakeJni::Of(JNIEnv* env) {
  return *static_cast<FakeJni*>(const_cast<void*>(env->functions->reserved0));
}

const char* JNICALL FakeJni::GetStringUTFChars(JNIEnv* env, jstring text, jboolean* isCopy) {
  if (text == nullptr) Fail("GetStringUTFChars on a null string");
  FakeJni& jni = Of(env);
  // A refused call counts no acquisition, so it leaves the balance that CheckBalanced tests
  // unchanged.
  if (jni.mRefuseChars) return nullptr;
  if (isCopy != nullptr) *isCopy = JNI_FALSE;
  ++jni.mAcquired;
  return reinterpret_cast<const std::string*>(text)->c_str();
}

void JNICALL FakeJni::ReleaseStringUTFChars(JNIEnv* env, jstring text, const char* chars) {
  if (text == nullptr || chars != reinterpret_cast<const std::string*>(text)->c_str())
    Fail("ReleaseStringUTFChars with characters of another string");
  FakeJni& jni = Of(env);
  // The counter rises before the comparison, so the first release beyond the acquisitions traps.
  if (++jni.mReleased > jni.mAcquired) Fail("string characters released twice");
}

jstring JNICALL FakeJni::NewStringUTF(JNIEnv* env, const char* bytes) {
  if (bytes == nullptr) Fail("NewStringUTF on null bytes");
  if (!IsModifiedUtf8(bytes)) Fail("NewStringUTF on bytes that are not modified UTF-8");
  FakeJni& jni = Of(env);
  std::string& result = jni.mCreated.emplace_back(bytes);
  // A base-31 polynomial over the bytes that wraps in unsigned long: "AB" after a zero checksum
  // gives 65, then 65 * 31 + 66 = 2081.
  for (const char c : result) jni.mChecksum = jni.mChecksum * 31 + static_cast<unsigned char>(c);
  return reinterpret_cast<jstring>(&result);
}

}  // namespace testsupport
