// Today's date stamp and printers that pad to a column width with blanks.
#pragma once

#include <ostream>
#include <string>

// files/FileDates.cpp: today's date stamp.

// "YYYYMMDD" of the current time in local time ("00000000" if it cannot be converted).
std::string GetDateStamp();

// text/PaddedPrinting.cpp: printers padded with blanks to a column width.

// The value ("%d") right-aligned in `width` columns; longer text is never cut.
void PrintSpacePaddedNum(std::ostream& os, int width, int value);

// The value ("%3.3f") right-aligned in `width` columns; longer text is never cut.
void PrintSpacePaddedFloat(std::ostream& os, int width, float value);

// The text left-aligned in `width` columns; longer text is never cut.
void PrintSpacePaddedString(std::ostream& os, int width, const std::string& text);
