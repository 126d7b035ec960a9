// File utilities: status, date stamps, names, open-or-exit, file-of-filenames
// lists, and an input stream that finds a file with or without ".gz".
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "gzstream.h"

// files/FileChecks.cpp: file size, readability and open-or-exit.

// Size in bytes from the file status (clamped to the int range), or -1 when
// the status cannot be read.
int FileSize(const std::string& name);

// The most bytes of text that reading the file through an igzstream can
// give: the size of a plain file, or for gzip data its size times deflate's
// largest expansion (1032 to 1). 0 when that is unknown: the status cannot
// be read, the file is empty or not a regular file (a FIFO is never opened).
std::uint64_t MostTextBytes(const std::string& name);

// True when the file can be opened for reading (a directory can).
bool FileExists(const std::string& name);

// Open `name` on the caller's stream (for reading, or for writing from an
// empty file), or print "Unable to open <name>" on standard error and exit(1).
void OpenOrDie(const std::string& name, std::ifstream& in);
void OpenOrDie(const std::string& name, std::ofstream& out);

// files/FileDates.cpp: status-change dates of files.

// True when the file's status-change date, in local time, lies after the
// given date (month 1..12, day 1..31); false for the same date or when the
// status cannot be read.
bool FileIsNewerThan(const std::string& name, int year, int month, int day);

// "YYYYMMDD" of the file's status-change time in local time, or "00000000"
// when the status cannot be read.
std::string GetDateStamp(const std::string& name);

// files/FileNames.cpp: unique file names and file suffixes.

// The first base + n + suffix (n = 0, 1, 2, ...) that FileExists rejects;
// the empty string if every n up to the int maximum is taken.
std::string UniquifyName(const std::string& base, const std::string& suffix);

// Text after the last '.' of the whole name (directories included), or "".
std::string GetFileSuffix(const std::string& name);

// files/FileLists.cpp: file-of-filenames lists, one file name per line.

// Appends the names listed one per line in the list file, with every blank,
// TAB and LF removed and empty results skipped. A list that cannot be opened
// adds nothing, after "ERROR: Could not open NAME" on standard output.
void ReadFOF(const std::string& fofName, std::vector<std::string>& names);
void ReadFOF(const char* fofName, std::vector<std::string>& names);

// Writes the names one per line to the list file (created or emptied).
void WriteFOF(const std::string& fofName, const std::vector<std::string>& names);

// files/VrxStream.cpp: an igzstream that finds its file whether or not the
// given name carries the ".gz" suffix.
class ivrxstream : public igzstream {
 public:
  using igzstream::open;
  // Opens the name when it is readable; else, for a name holding ".gz", the
  // name cut before its last ".gz" (after "FileRoot=ROOT" on standard
  // output), for any other name the name + ".gz". True when one was found
  // and opened; false too when the stream already has a file open.
  bool open(std::string name);

 private:
  bool OpenFound(const std::string& path);
};
