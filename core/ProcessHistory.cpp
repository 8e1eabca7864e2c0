/*
 * Writes and reads the fixed-layout date texts of a process log. Appending by name alone takes the
 * local time and goes through the overload that formats it. loadTime cuts the same layout by
 * position, so the padding in the writers and the offsets in the reader must change together.
 */
#include <vorlan/core/ProcessHistory.h>

#include <iostream>
#include <string>

#include <vorlan/core/FieldText.h>

namespace Vorlan {

namespace {

SFString twoDigits(int value) {
  SFString text = toSFString(value);
  return text.size() == 1 ? SFString("0" + text) : text;
}

// The year fills its four positions (zeros after any sign), so that a date
// read from any text is written back in the layout loadTime reads.
SFString fourDigits(int value) {
  // Widened before negating, since the smallest int has no positive counterpart.
  SFString digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  // A sign takes one of the four places: -44 becomes "-044", while 33 becomes "0033".
  const SFString::size_type width = value < 0 ? 3 : 4;
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? SFString("-" + digits) : digits;
}

SFString dateText(const std::tm& time) {
  return twoDigits(time.tm_mon + 1) + "-" + twoDigits(time.tm_mday + 1) + "-" +
         fourDigits(time.tm_year + 1900) + " " + twoDigits(time.tm_hour) + ":" +
         twoDigits(time.tm_min) + ":" + twoDigits(time.tm_sec);
}

// The characters [position, position + length) that the text holds.
SFString field(const SFString& text, SFString::size_type position, SFString::size_type length) {
  // substr throws for a position past the end but clips a length that runs over it, so a short
  // text gives an empty or shortened field.
  return position < text.size() ? SFString(text.substr(position, length)) : SFString();
}

}  // namespace

void ProcessHistory::addEntry(const SFString& name, const std::tm& time) {
  entries_.emplace_back(name, dateText(time));
}

void ProcessHistory::addEntry(const SFString& name) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  addEntry(name, local);
}

std::tm ProcessHistory::loadTime(const SFString& date) {
  const SFString month = field(date, 0, 2), day = field(date, 3, 2), year = field(date, 6, 4),
                 hour = field(date, 11, 2), minute = field(date, 14, 2),
                 second = field(date, 17, 2);
  std::cout << "loading time" << std::endl;
  std::cout << "mon = " << month << std::endl;
  std::cout << "day = " << day << std::endl;
  std::cout << "year = " << year << std::endl;
  std::cout << "hour = " << hour << std::endl;
  std::cout << "min = " << minute << std::endl;
  std::cout << "sec = " << second << std::endl;
  std::tm time{};
  // "03-15-2021" gives tm_mon 2, tm_mday 14 and tm_year 121; an empty month gives tm_mon -1.
  time.tm_mon = month.toInt() - 1;
  time.tm_mday = day.toInt() - 1;
  time.tm_year = year.toInt() - 1900;
  time.tm_hour = hour.toInt();
  time.tm_min = minute.toInt();
  time.tm_sec = second.toInt();
  // A negative value leaves it to mktime to work out daylight saving.
  time.tm_isdst = -1;
  return time;
}

}  // namespace Vorlan
