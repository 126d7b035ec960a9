// What the streaming and whole-file ACE readers share: opening a file, its
// AS line, the contig slots that line announces, and the contig chain that
// parses one contig into the next slot.
//
// Slots are never built on the AS line's word alone: a head start of them
// comes at once, and more one by one as CO records arrive, so a count that
// no text backs costs no memory. An AceFile reading a file of many contigs
// thus holds min(AS count, max(head start, contigs read)) slots, fewer than
// its AS count (mNumContigs) until the contigs are read, and for good when
// the file holds fewer; AnnouncedSlots says how many the file announced.
#pragma once

#include <algorithm>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "AceFile.h"

namespace acereading {

// Slots built for an AS count before any CO record backs them.
inline constexpr int kSlotsHeadStart = 1 << 16;

// The slots the reader may fill: the AS count, or the slots already held
// when more (contigs placed by hand before a parse).
inline int AnnouncedSlots(const AceFile& ace) { return std::max(ace.size(), ace.mNumContigs); }

// Opens `path` on `input`; false, with "Unable to open PATH as an ace file."
// on standard error, when it cannot be opened.
bool OpenAceInput(igzstream& input, const std::string& path);

struct ASCounts {
  int contigs = 0;
  int reads = 0;
};
// The counts of the AS line, which must be the first line (after one UTF-8
// byte-order mark, if the input starts with one): its first word (after any
// blanks) is AS, and the two numbers behind it are the counts; a missing or
// negative count is 0, so "AS 0 0" is an assembly of no contigs.
// Any other first line, or none (an empty input), announces nothing: no
// counts, and on standard error "READER: the first line is not an AS line."
std::optional<ASCounts> ReadASCounts(std::istream& is, const std::string& reader);

// Prepares the contig slots for an AS line announcing `contigs`: `fresh`
// replaces every contig held by default slots, otherwise the contigs held
// at lower indexes stay. At most kSlotsHeadStart slots are built here; the
// contig chain adds the others as their CO records come. False, with the
// contigs unchanged and a line on standard error that begins with `reader`,
// when that many contigs cannot be held, or when an input of `inputLimit`
// bytes of text (0: unknown) cannot hold that many CO records of 3 bytes
// ("CO" and a line feed).
bool HoldAnnouncedContigs(AceFile& ace, int contigs, bool fresh, const std::string& reader,
                          std::uint64_t inputLimit);

// What parsing the next contig came to.
enum class ContigOutcome {
  kStored,         // a CO record was found and its contig stored in the slot
  kNoContig,       // the input ended (or a key occurred unusably) before a CO record
  kBeyondASCount,  // a CO record beyond the announced slots: reported, not stored
};

// The sections of the next contig into slot `contig` (its CO record, then
// BQ, AF, BS and RD in that order), building the slot when the AS line
// announced it and no slot holds it yet.
ContigOutcome ParseContig(AceFile& ace, std::istream& is, std::string& line, int contig);

// OpenAceInput for a whole-file reader, which also marks `ace` inconsistent
// when the file cannot be opened: a read that read nothing did not succeed.
bool OpenForWholeFileRead(AceFile& ace, igzstream& input, const std::string& path);

// AssemblyFileSearch.cpp: the file AceFile::ReadAll(prefix) opens for NAME
// (PREFIX.ace or PREFIX.qual): NAME.gz when gzExists, which a directory
// never is; else NAME, unless NAME is absent and NAME.gz is a file that
// cannot be read, which is named then so that a failed open names it.
std::string FileOrGzTwin(const std::string& name);
// Whether the directory holds an entry of that name, readable or not.
bool NamePresent(const std::string& name);

// AceFile::Read(is) without its guard: the AS line, fresh slots and every
// contig of `is`, with the counts checked; messages begin with `reader`.
// mConsistent ends false when a check fails or the input ended in failure
// (EndedInFailure). False when the first line is not an AS line or
// announced more contigs than can be held, and nothing was read.
bool ReadAceText(AceFile& ace, std::istream& is, const std::string& reader);

}  // namespace acereading
