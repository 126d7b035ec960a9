// The one line read that every line reader of the library builds on.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

// Reads one line of `is` into readbuf: at most kReadBufferSize - 1
// characters up to a line feed, which is taken and not stored. A carriage
// return right before the line feed is part of the line end: neither stored
// nor counted against the line's length, so CRLF files read as LF files do,
// their longest lines included; a carriage return anywhere else is an
// ordinary character. The line's text runs up to the
// first NUL in readbuf.
void ReadLineIntoBuffer(std::istream& is);

// ReadLineIntoBuffer for the first line of an input, which drops one UTF-8
// byte-order mark (EF BB BF) from the very start of the line: some editors
// write one in front of a plain text file. A mark anywhere else, or a second
// one, stays part of the text.
void ReadFirstLineIntoBuffer(std::istream& is);

// GetLine (CLibraryAdditions.h) for the first line of an input: the line
// ReadFirstLineIntoBuffer reads.
bool GetFirstLine(std::istream& is, std::string& line);
