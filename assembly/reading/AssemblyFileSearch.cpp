// Finding assembly files by name: the gzip twin of a file, and the newest
// of a run of numbered ACE files (asm.ace.1, asm.ace.2, ...), "newest" being
// the greatest name in byte order. The directory is listed within the
// process; no shell or pattern expansion sees the name.
#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AceReading.h"
#include "FileUtils.h"
#include "ReadingSteps.h"

namespace {

bool IsCandidate(const std::string& name, const std::string& prefix) {
  if (name == "." || name == "..") return false;
  if (prefix.empty() && name[0] == '.') return false;
  return name.compare(0, prefix.size(), prefix) == 0;
}

// The newest entry's name, or none; `path` is replaced only at the end.
bool FindNewest(std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string prefix = path.substr(directory.size());

  const std::unique_ptr<DIR, int (*)(DIR*)> listing(
      opendir(directory.empty() ? "." : directory.c_str()), closedir);
  if (!listing) return false;
  std::string newest;
  bool found = false;
  while (const dirent* entry = readdir(listing.get())) {
    const std::string name = entry->d_name;
    if (!IsCandidate(name, prefix)) continue;
    // std::string compares bytes as unsigned values, a prefix first.
    if (!found || newest < name) newest = name;
    found = true;
  }
  if (!found) return false;
  path = directory + newest;
  return path.find(".ace") != std::string::npos;
}

}  // namespace

namespace {

bool IsDirectory(const std::string& name) {
  struct stat status {};
  return stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// An entry of that name that is no directory, readable or not.
bool FilePresent(const std::string& name) {
  return acereading::NamePresent(name) && !IsDirectory(name);
}

}  // namespace

// A directory opens as a file stream would on this system, but it holds no
// text: a twin that is one counts as absent, so that NAME is read.
bool acereading::gzExists(const std::string& name) {
  const std::string twin = name + ".gz";
  return !IsDirectory(twin) && FileExists(twin);
}

bool acereading::NamePresent(const std::string& name) {
  struct stat status {};
  return lstat(name.c_str(), &status) == 0;
}

std::string acereading::FileOrGzTwin(const std::string& name) {
  const std::string twin = name + ".gz";
  if (gzExists(name)) return twin;
  // A twin that exists but cannot be read is named, when there is no NAME,
  // so that the open fails on the file that is there.
  return !NamePresent(name) && FilePresent(twin) ? twin : name;
}

// Abandoned, the searches find nothing, and `path` stays as it was.
bool AceFile::gzExists(const std::string& name) {
  return RunGuardedOr("AceFile::gzExists", false, [&] { return acereading::gzExists(name); });
}

bool AceFile::FindNewestAce(std::string& path) {
  return RunGuardedOr("AceFile::FindNewestAce", false, [&] { return FindNewest(path); });
}
