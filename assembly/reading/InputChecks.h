// What the ACE and quality readers check about their input: the file it
// reads, the most text that file can give (which bounds the room reserved
// from counts the file announces), and whether its reading stopped at a line
// longer than the line buffer holds.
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

// Reserves room in `record` for the `announced` characters of a CO or RD
// line, but no more than the input can give, and 1 MiB while that is
// unknown. Returns the room reserved; 0 for a count below 1 or when the
// room cannot be had (the record then grows as it is read).
std::size_t ReserveAnnounced(std::vector<char>& record, int announced, std::uint64_t inputLimit);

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

}  // namespace inputchecks
