// What the ACE and quality readers check about their input: the file it
// reads, the most text that file can give (which bounds the contig count an
// AS line may announce), the room a count announced by a record may claim,
// and whether its reading stopped at a line longer than the line buffer
// holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace inputchecks {

// The name of the file a gzip stream reads; empty for any other stream.
std::string InputName(std::istream& is);

// The most bytes of text the rest of the input can give: MostTextBytes of
// the file of a gzip stream, the bytes left in a stream that can seek (a
// string stream, a plain file stream), and 0, unknown, for any other.
std::uint64_t InputTextLimit(std::istream& is);

// A count that a record announces (the bases of a CO or RD line, the reads
// of a CO line) buys at most this head start of room; beyond it the record
// grows with what is actually read, so a count no text backs costs nothing.
// Kept under the allocator's threshold for mapping memory of its own, so a
// false count does not cost a system call either.
inline constexpr std::size_t kBasesHeadStart = std::size_t{64} << 10;
inline constexpr std::size_t kReadsHeadStart = 256;

// Reserves room in `record` for the `announced` characters of a CO or RD
// line, at most kBasesHeadStart. Returns the room reserved; 0 for a count
// below 1.
std::size_t ReserveAnnounced(std::vector<char>& record, int announced);

// Gives back the room a record did not fill: a count larger than the record
// must not hold memory once the record is read.
void ReleaseUnfilledRoom(std::vector<char>& record, std::size_t room);

// The last read stopped the stream at a line longer than the line buffer
// holds: the stream failed without reaching the end of its input and
// without a read error.
bool StoppedAtLongLine(const std::istream& is);

// "READER: reading stopped at a line longer than 299999 characters; the
// rest of the file was not read." on standard error.
void ReportLongLineStop(const std::string& reader);

// The reading of the input ended in failure rather than at its end: its
// data proved damaged or unreadable (the bad flag, which a gzip stream sets
// on damaged, truncated or unreadable data) or it stopped at an over-long
// line. What was read before stays; the reading is no success.
bool EndedInFailure(const std::istream& is);

// Says why the reading of the input ended in failure, once: the over-long
// line as ReportLongLineStop does, a read error of any stream but a gzip
// stream (which has said so itself) as "READER: reading stopped at a read
// error; the rest of the input was not read."
void ReportFailedEnd(std::istream& is, const std::string& reader);

}  // namespace inputchecks
