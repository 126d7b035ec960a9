/*
 * Inspects a reader's input: the name of a gzip stream's file, how much text the rest of it can
 * give, and how its reading ended. ReserveAnnounced is paired with ReleaseUnfilledRoom around one
 * record, with the room it returned passed back.
 */
#include "InputChecks.h"

#include <algorithm>
#include <iostream>

#include "CLibraryAdditions.h"
#include "FileUtils.h"
#include "gzstream.h"

namespace inputchecks {

std::string InputName(std::istream& is) {
  const auto* buffer = dynamic_cast<const gzstreambuf*>(is.rdbuf());
  return buffer != nullptr ? buffer->name() : std::string();
}

std::uint64_t InputTextLimit(std::istream& is) {
  const std::string name = InputName(is);
  if (!name.empty()) return MostTextBytes(name);
  // Measured by seeking to the end and back; the stream's state is kept.
  const std::ios::iostate state = is.rdstate();
  const std::streampos here = is.tellg();
  std::uint64_t left = 0;
  if (here != std::streampos(-1)) {
    is.seekg(0, std::ios::end);
    const std::streampos end = is.tellg();
    if (end != std::streampos(-1) && end > here) left = static_cast<std::uint64_t>(end - here);
    // The seek to the end may have set failbit, which would make the seek back fail, so the flags
    // are cleared first; the caller's state is put back after it.
    is.clear();
    is.seekg(here);
  }
  is.clear(state);
  return left;
}

std::size_t ReserveAnnounced(std::vector<char>& record, int announced) {
  if (announced <= 0) return 0;
  // An announced 1000000 reserves 65536, the head start; an announced 100 reserves 100.
  const std::size_t room = std::min(static_cast<std::size_t>(announced), kBasesHeadStart);
  record.reserve(room);
  return room;
}

void ReleaseUnfilledRoom(std::vector<char>& record, std::size_t room) {
  // A record that reached its room grew on its own and keeps its capacity.
  if (record.size() < room) record.shrink_to_fit();
}

bool StoppedAtLongLine(const std::istream& is) { return is.fail() && !is.eof() && !is.bad(); }

void ReportLongLineStop(const std::string& reader) {
  std::cerr << reader << ": reading stopped at a line longer than " << kReadBufferSize - 1
            << " characters; the rest of the file was not read." << std::endl;
}

bool EndedInFailure(const std::istream& is) { return is.bad() || StoppedAtLongLine(is); }

void ReportFailedEnd(std::istream& is, const std::string& reader) {
  if (StoppedAtLongLine(is)) {
    ReportLongLineStop(reader);
  } else if (is.bad() && InputName(is).empty()) {
    std::cerr << reader << ": reading stopped at a read error; the rest of the input was not read."
              << std::endl;
  }
}

}  // namespace inputchecks
