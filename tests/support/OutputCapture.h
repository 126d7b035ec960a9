// Collects what the library writes to std::cout or std::cerr, so tests can
// assert its messages, or drops it, so benches and fuzzers run quietly. The
// library writes only through the C++ streams, so swapping a stream's buffer
// catches every line.
#pragma once

#include <iostream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace testsupport {

// While it lives, `stream` writes into `buffer` instead of its own.
class StreamRedirect {
 public:
  StreamRedirect(std::ostream& stream, std::streambuf* buffer)
      : mStream(stream), mSaved(stream.rdbuf(buffer)) {}
  ~StreamRedirect() { mStream.rdbuf(mSaved); }
  StreamRedirect(const StreamRedirect&) = delete;
  StreamRedirect& operator=(const StreamRedirect&) = delete;

 private:
  std::ostream& mStream;
  std::streambuf* mSaved;
};

// While it lives, everything written to `stream` is kept instead of shown.
class StreamCapture {
 public:
  explicit StreamCapture(std::ostream& stream) : mRedirect(stream, mText.rdbuf()) {}

  std::string Text() const { return mText.str(); }

 private:
  std::ostringstream mText;  // declared first: it outlives the redirect
  StreamRedirect mRedirect;
};

// While it lives, what is written to `stream` goes into a buffer of `bytes`
// made beforehand, so that writing allocates nothing: for tests that make
// one chosen allocation of an operation fail. Text beyond the buffer is
// dropped.
class QuietCapture : public std::streambuf {
 public:
  explicit QuietCapture(std::ostream& stream, std::size_t bytes = std::size_t{1} << 20)
      : mStream(stream), mBuffer(bytes), mSaved(stream.rdbuf(this)) {
    setp(mBuffer.data(), mBuffer.data() + mBuffer.size());
  }
  ~QuietCapture() override {
    mStream.rdbuf(mSaved);
    mStream.clear();
  }
  QuietCapture(const QuietCapture&) = delete;
  QuietCapture& operator=(const QuietCapture&) = delete;

  std::string Text() const { return std::string(pbase(), pptr()); }

 private:
  std::ostream& mStream;
  std::vector<char> mBuffer;
  std::streambuf* mSaved;
};

// Accepts every character and keeps none.
class DiscardingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// While it lives, standard output and error drop what is written to them:
// the terminal and a fuzzer's log stay quiet, while the messages are still
// formatted, as they are for a user.
class QuietStandardStreams {
 public:
  QuietStandardStreams() = default;
  QuietStandardStreams(const QuietStandardStreams&) = delete;
  QuietStandardStreams& operator=(const QuietStandardStreams&) = delete;

 private:
  DiscardingBuffer mDiscard;  // declared first: it outlives the redirects
  StreamRedirect mOut{std::cout, &mDiscard};
  StreamRedirect mErr{std::cerr, &mDiscard};
};

// A string buffer that counts the flushes asked of it, for the operations
// that flush their stream once when they end.
class FlushCountingBuffer : public std::stringbuf {
 public:
  int Flushes() const { return mFlushes; }

 protected:
  int sync() override {
    ++mFlushes;
    return std::stringbuf::sync();
  }

 private:
  int mFlushes = 0;
};

// Start collecting standard output (error); the matching Get call stops and
// returns what was written in between.
void CaptureStdout();
std::string GetCapturedStdout();
void CaptureStderr();
std::string GetCapturedStderr();

}  // namespace testsupport
