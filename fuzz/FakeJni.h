// The Java virtual machine's side of the three JNI functions that the exports
// call, so that a fuzzer can drive the exports exactly as Java does. Any other
// JNI function is left null: an export that calls one crashes the fuzzer.
#pragma once

#include <jni.h>

#include <string>

class FakeJni {
 public:
  FakeJni();
  FakeJni(const FakeJni&) = delete;
  FakeJni& operator=(const FakeJni&) = delete;

  JNIEnv* env() { return &mEnv; }
  // A Java string argument holding `text` as its modified UTF-8 bytes; valid
  // while `text` lives.
  static jstring Argument(const std::string& text);
  // Sum over the characters of every string result so far, so that results
  // are used and compared across runs.
  unsigned long checksum() const { return mChecksum; }
  // Traps unless every GetStringUTFChars was matched by a release.
  void CheckBalanced() const;

 private:
  static FakeJni& Of(JNIEnv* env);
  static const char* JNICALL GetStringUTFChars(JNIEnv* env, jstring text, jboolean* isCopy);
  static void JNICALL ReleaseStringUTFChars(JNIEnv* env, jstring text, const char* chars);
  static jstring JNICALL NewStringUTF(JNIEnv* env, const char* bytes);

  JNINativeInterface_ mTable{};
  JNIEnv mEnv{};
  int mHeldStrings = 0;
  unsigned long mChecksum = 0;
  std::string mLastResult;
};
