// The debug copy of a new contig in the folder pzqtest/.
#include "DebugCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>

#include "OutputSteps.h"

namespace editing {

namespace {

constexpr char kFolder[] = "pzqtest/";

bool NeedsEncoding(unsigned char c) { return c == '/' || c == '%' || c < 0x20 || c == 0x7f; }

void AppendEncoded(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(kHex[c >> 4]);
  out.push_back(kHex[c & 0xf]);
}

// Owns an open file descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : mFd(fd) {}
  ~FileDescriptor() {
    if (mFd >= 0) ::close(mFd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return mFd >= 0; }

  // A regular file that no other name shares: writing it cannot reach
  // another file through a hard link, nor a pipe or device.
  bool IsOwnRegularFile() const {
    struct stat status {};
    return ::fstat(mFd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
  }

  bool Truncate() const { return ::ftruncate(mFd, 0) == 0; }

  // Writes all of `text`; gives up silently at the first failure.
  void WriteAll(const std::string& text) const {
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const ssize_t written = ::write(mFd, at, left);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      at += written;
      left -= static_cast<std::size_t>(written);
    }
  }

 private:
  int mFd;
};

}  // namespace

std::string DebugCopyComponent(const std::string& contigName) {
  std::string component;
  const bool dots = contigName == "." || contigName == "..";
  for (const char c : contigName) {
    const auto byte = static_cast<unsigned char>(c);
    if (dots || NeedsEncoding(byte)) {
      AppendEncoded(component, byte);
    } else {
      component.push_back(c);
    }
  }
  return component;
}

void WriteDebugCopy(Contig& contig) {
  const std::string component = DebugCopyComponent(contig.mName);
  if (component.empty()) return;  // "pzqtest/" alone names the folder
  const std::string path = kFolder + component;
  // Opened without truncating and without waiting (a FIFO without a reader
  // fails at once), checked, and only then emptied.
  const FileDescriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0664));
  if (!file.IsOpen() || !file.IsOwnRegularFile() || !file.Truncate()) return;
  std::ostringstream text;
  output::WriteAce(contig, text);
  file.WriteAll(text.str());
}

}  // namespace editing
