// A JNIEnv for the tests of the JNI exports, without a Java virtual machine:
// its three string functions are the only ones the exports may use, and it
// records their traffic. A Java string argument is a std::string holding the
// string's modified UTF-8 bytes.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace testsupport {

class FakeJni {
 public:
  FakeJni() {
    mFunctions.GetStringUTFChars = &GetStringUTFChars;
    mFunctions.ReleaseStringUTFChars = &ReleaseStringUTFChars;
    mFunctions.NewStringUTF = &NewStringUTF;
    mEnv.functions = &mFunctions;
    sCurrent = this;
  }
  ~FakeJni() { sCurrent = nullptr; }

  JNIEnv* env() { return &mEnv; }
  // A Java string argument holding `text`.
  jstring Argument(std::string& text) { return reinterpret_cast<jstring>(&text); }

  bool refuseChars = false;  // GetStringUTFChars fails, as when memory runs out
  int acquired = 0;
  int released = 0;
  std::vector<std::string> created;  // bytes handed to NewStringUTF

 private:
  static const char* JNICALL GetStringUTFChars(JNIEnv*, jstring string, jboolean*) {
    if (sCurrent->refuseChars) return nullptr;
    ++sCurrent->acquired;
    return reinterpret_cast<std::string*>(string)->c_str();
  }
  static void JNICALL ReleaseStringUTFChars(JNIEnv*, jstring, const char*) { ++sCurrent->released; }
  static jstring JNICALL NewStringUTF(JNIEnv*, const char* bytes) {
    sCurrent->created.emplace_back(bytes);
    return reinterpret_cast<jstring>(&sCurrent->created);
  }

  static inline FakeJni* sCurrent = nullptr;
  JNINativeInterface_ mFunctions{};
  JNIEnv mEnv{};
};

}  // namespace testsupport
