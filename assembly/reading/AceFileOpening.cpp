// The start of an ACE file, shared by the streaming and whole-file readers:
// opening it, its AS line, and the contig slots that line announces.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>

#include "AceReading.h"
#include "CLibraryAdditions.h"
#include "LineEnds.h"
#include "ParseUtils.h"

namespace acereading {
namespace {

// Whether `contigs` default contigs fit in half the physical memory. The check
// keeps a damaged AS line from driving the process out of memory as the
// contigs arrive, where an allocation may not fail but the system kills the
// process; the other half is left for the reads, qualities and the host
// process.
bool CanHold(int contigs) {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return true;
  const double perContig = sizeof(Contig);
  return contigs * perContig <= 0.5 * static_cast<double>(pages) * pageSize;
}

// Whether an input of `limit` bytes of text (0: unknown) can hold `contigs`
// CO records. The shortest is "CO" and a line feed, the last one may lack
// the line feed.
bool InputCanHold(int contigs, std::uint64_t limit) {
  constexpr std::uint64_t kShortestCORecord = 3;
  return limit == 0 || static_cast<std::uint64_t>(contigs) <= limit / kShortestCORecord + 1;
}

// Replaces the contigs by `slots` default contigs.
void FreshSlots(AceFile& ace, int slots) {
  std::vector<Contig> fresh(static_cast<std::size_t>(slots));
  ace.std::vector<Contig>::swap(fresh);
}

}  // namespace

bool OpenAceInput(igzstream& input, const std::string& path) {
  input.open(path.c_str(), std::ios::in);
  if (!input.fail()) return true;
  std::cerr << "Unable to open " << path << " as an ace file." << std::endl;
  return false;
}

std::optional<ASCounts> ReadASCounts(std::istream& is, const std::string& reader) {
  std::string header;
  // An input without a line leaves it empty; a byte-order mark in front
  // of the AS line is no part of it.
  GetFirstLine(is, header);
  int next = 0;
  if (NextWSDelimitedView(header, 0, next) != "AS") {
    std::cerr << reader << ": the first line is not an AS line." << std::endl;
    return std::nullopt;
  }
  ASCounts counts;
  counts.contigs = std::max(0, GetNextInteger(header, next, next));
  counts.reads = std::max(0, GetNextInteger(header, next, next));
  return counts;
}

bool HoldAnnouncedContigs(AceFile& ace, int contigs, bool fresh, const std::string& reader,
                          std::uint64_t inputLimit) {
  bool held = InputCanHold(contigs, inputLimit) && CanHold(contigs);
  if (held) {
    const int headStart = std::min(contigs, kSlotsHeadStart);
    try {
      if (fresh) {
        FreshSlots(ace, headStart);
      } else {
        ace.resize(static_cast<std::size_t>(std::min(contigs, std::max(ace.size(), headStart))));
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

}  // namespace acereading
