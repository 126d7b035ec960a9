// Status-change dates of files and date stamps, in local time.
#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "FileUtils.h"
#include "PrintUtils.h"

namespace {

// The year is in full (tm_year plus 1900) and the month is 1-based.
struct CalendarDate {
  long long year;  // wide enough for any year localtime can give
  int month;       // 1..12
  int day;         // 1..31
};

// False when localtime_r cannot convert `when`; otherwise fills `date` from the local-time fields.
bool LocalDate(std::time_t when, CalendarDate& date) {
  std::tm parts{};
  if (!localtime_r(&when, &parts)) return false;
  date = {static_cast<long long>(parts.tm_year) + 1900, parts.tm_mon + 1, parts.tm_mday};
  return true;
}

// Uses st_ctime, the status-change time, not the modification time; false when stat or the
// conversion fails.
bool StatusChangeDate(const std::string& name, CalendarDate& date) {
  struct stat status {};
  return stat(name.c_str(), &status) == 0 && LocalDate(status.st_ctime, date);
}

std::string DateStamp(const CalendarDate& date) {
  char text[40];
  // The year is padded to at least four digits and never cut, so a five-digit year stays whole in
  // the 40 characters.
  std::snprintf(text, sizeof text, "%04lld%02d%02d", date.year, date.month, date.day);
  return text;
}

// The result of both GetDateStamp overloads when no date can be had.
const char* const kNoDate = "00000000";

}  // namespace

// Compares year, then month, then day; false on the same day, or when the date cannot be read.
bool FileIsNewerThan(const std::string& name, int year, int month, int day) {
  CalendarDate date{};
  if (!StatusChangeDate(name, date)) return false;
  if (date.year != year) return date.year > year;
  if (date.month != month) return date.month > month;
  return date.day > day;
}

std::string GetDateStamp(const std::string& name) {
  CalendarDate date{};
  return StatusChangeDate(name, date) ? DateStamp(date) : kNoDate;
}

std::string GetDateStamp() {
  CalendarDate date{};
  return LocalDate(std::time(nullptr), date) ? DateStamp(date) : kNoDate;
}
