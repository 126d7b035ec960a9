// The start of an ACE file, shared by the streaming and whole-file readers:
// opening it, its AS line, and the contig slots that line announces.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <new>
#include <stdexcept>

#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "ParseUtils.h"

namespace {

// Whether `contigs` default contigs fit in half the physical memory. The check
// keeps a damaged AS line from driving the process out of memory, where an
// allocation may not fail but the system kills the process; the other half is
// left for the reads, qualities and the host process.
bool CanHold(int contigs) {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return true;
  const double perContig = sizeof(Contig);
  return contigs * perContig <= 0.5 * static_cast<double>(pages) * pageSize;
}

// Whether an input of `limit` bytes of text (0: unknown) can hold `contigs`
// CO records. The shortest is "CO" and a line feed, the last one may lack
// the line feed: a damaged AS line announcing millions in a small file is
// refused before its slots are built.
bool InputCanHold(int contigs, std::uint64_t limit) {
  constexpr std::uint64_t kShortestCORecord = 3;
  return limit == 0 || static_cast<std::uint64_t>(contigs) <= limit / kShortestCORecord + 1;
}

}  // namespace

bool AceFile::OpenAceInput(igzstream& input, const std::string& path) {
  input.open(path.c_str(), std::ios::in);
  if (!input.fail()) return true;
  std::cerr << "Unable to open " << path << " as an ace file." << std::endl;
  return false;
}

AceFile::ASCounts AceFile::ReadASCounts(std::istream& is) {
  std::string header;
  GetLine(is, header);
  int next = 0;
  ASCounts counts;
  counts.contigs = std::max(0, GetNextInteger(header, 0, next));
  counts.reads = std::max(0, GetNextInteger(header, next, next));
  return counts;
}

bool AceFile::HoldAnnouncedContigs(int contigs, bool fresh, const std::string& reader) {
  bool held = InputCanHold(contigs, mInputLimit) && CanHold(contigs);
  if (held) {
    try {
      if (fresh) {
        std::vector<Contig> slots(static_cast<std::size_t>(contigs));
        std::vector<Contig>::swap(slots);
      } else {
        resize(static_cast<std::size_t>(contigs));
      }
    } catch (const std::exception&) {  // bad_alloc, length_error
      held = false;
    }
  }
  if (!held) {
    std::cerr << reader << ": cannot hold the " << contigs << " contigs of its AS line."
              << std::endl;
  }
  return held;
}
