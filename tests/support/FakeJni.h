// The Java virtual machine's side of the three JNI functions that the exports
// call (GetStringUTFChars, ReleaseStringUTFChars, NewStringUTF), so that the
// tests and the fuzzers drive the exports exactly as Java does, without a
// virtual machine. Any other JNI function is left null: an export that calls
// one crashes. What a virtual machine would not survive either (a null
// string, characters released twice or for another string, result bytes that
// are not modified UTF-8) traps at once with a message.
#pragma once

#include <jni.h>

#include <deque>
#include <string>

namespace testsupport {

class FakeJni {
 public:
  FakeJni();
  FakeJni(const FakeJni&) = delete;
  FakeJni& operator=(const FakeJni&) = delete;

  JNIEnv* env() { return &mEnv; }
  // A Java string argument holding `text` as its modified UTF-8 bytes; valid
  // while `text` lives.
  static jstring Argument(const std::string& text);

  // While set, GetStringUTFChars fails, as when memory runs out.
  void RefuseChars(bool refuse) { mRefuseChars = refuse; }

  // Characters handed out by GetStringUTFChars, and given back.
  int acquired() const { return mAcquired; }
  int released() const { return mReleased; }
  // Traps unless every GetStringUTFChars was matched by a release.
  void CheckBalanced() const;

  // The bytes of each string result, oldest first.
  const std::deque<std::string>& created() const { return mCreated; }
  // Drops the string results, for an environment that serves many runs; the
  // checksum keeps counting them.
  void ForgetCreated() { mCreated.clear(); }
  // A hash over the characters of every string result so far, so that the
  // results are used and can be compared across runs.
  unsigned long checksum() const { return mChecksum; }

 private:
  static FakeJni& Of(JNIEnv* env);
  static const char* JNICALL GetStringUTFChars(JNIEnv* env, jstring text, jboolean* isCopy);
  static void JNICALL ReleaseStringUTFChars(JNIEnv* env, jstring text, const char* chars);
  static jstring JNICALL NewStringUTF(JNIEnv* env, const char* bytes);

  JNINativeInterface_ mTable{};
  JNIEnv mEnv{};
  bool mRefuseChars = false;
  int mAcquired = 0;
  int mReleased = 0;
  // A deque, so that each result keeps its address while more are made.
  std::deque<std::string> mCreated;
  unsigned long mChecksum = 0;
};

}  // namespace testsupport
