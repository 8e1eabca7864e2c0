/*
 * Checks how a history turns the time of each entry into a text of 19 characters and how loadTime
 * reads such a text back. The text holds the day of the month plus one and loadTime takes that one
 * off again, so writing and reading must change together. loadTime also lists its fields on
 * standard output, which is why the tests keep a StdoutCapture alive around it.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include <vorlan/core/ProcessHistory.h>

#include "support/Capture.h"

using Vorlan::ProcessHistory;
using Vorlan::SFString;
using vorlan_test::StdoutCapture;

namespace {

// Takes the year and month as people write them and stores the offsets of std::tm: 2026 and 12
// become tm_year 126 and tm_mon 11. The fields not set here, such as the weekday, stay 0.
std::tm makeTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// The text is reached through an entry, so a history of one entry is made just to format the time.
SFString dateOf(const std::tm& time) {
  ProcessHistory history;
  history.addEntry("p", time);
  return history.getProcessMap().front().second;
}

struct DateCase {
  std::tm time;
  const char* text;
};

// The extra day is not carried into the month: 31 January gives 01-32, not 02-01.
const DateCase dateCases[] = {
    {makeTime(2026, 12, 20, 9, 5, 3), "12-21-2026 09:05:03"},
    {makeTime(2027, 1, 31, 23, 59, 59), "01-32-2027 23:59:59"},  // day of the month plus one
    {makeTime(2000, 2, 29, 0, 0, 0), "02-30-2000 00:00:00"},
    {makeTime(1999, 10, 1, 12, 30, 45), "10-02-1999 12:30:45"},
};

TEST(ProcessHistory, DatesAreWrittenWithTheDayPlusOne) {
  for (const DateCase& c : dateCases) EXPECT_EQ(dateOf(c.time), c.text) << c.text;
}

TEST(ProcessHistory, LoadTimeUndoesTheDateText) {
  for (const DateCase& c : dateCases) {
    // Keeps the fields listed by loadTime out of the test's own output.
    StdoutCapture out;
    std::tm t = ProcessHistory::loadTime(c.text);
    EXPECT_EQ(t.tm_year, c.time.tm_year) << c.text;
    EXPECT_EQ(t.tm_mon, c.time.tm_mon) << c.text;
    EXPECT_EQ(t.tm_mday, c.time.tm_mday) << c.text;
    EXPECT_EQ(t.tm_hour, c.time.tm_hour) << c.text;
    EXPECT_EQ(t.tm_min, c.time.tm_min) << c.text;
    EXPECT_EQ(t.tm_sec, c.time.tm_sec) << c.text;
    EXPECT_EQ(dateOf(t), c.text) << "a date read and written again is unchanged";
  }
}

TEST(ProcessHistory, LoadTimeListsTheFieldsItReads) {
  StdoutCapture out;
  std::tm t = ProcessHistory::loadTime("12-21-2026 09:05:03");
  // The list shows the characters as they stand in the text, so the hour keeps its leading zero
  // and the day is still 21, while tm_mday is 20.
  EXPECT_EQ(out.lines(), (std::vector<std::string>{"loading time", "mon = 12", "day = 21",
                                                    "year = 2026", "hour = 09", "min = 05",
                                                    "sec = 03"}));
  EXPECT_EQ(t.tm_mon, 11);
  EXPECT_EQ(t.tm_mday, 20);
  EXPECT_EQ(t.tm_year, 126);
  // The weekday and the day of the year are not worked out from the date; they stay 0 even for 20
  // December.
  EXPECT_EQ(t.tm_wday, 0);
  EXPECT_EQ(t.tm_yday, 0);
}

TEST(ProcessHistory, ShortAndNonNumericDatesReadMissingFieldsAsZero) {
  // A field without digits counts as 0 before the offsets are taken off, so an empty text gives
  // month 0 - 1 = -1, day 0 - 1 = -1 and year 0 - 1900 = -1900.
  struct Case {
    const char* text;
    int mon, mday, year, hour, min, sec;
    const char* listedYear;
    const char* listedSec;
  };
  const Case cases[] = {
      {"", -1, -1, -1900, 0, 0, 0, "year = ", "sec = "},
      {"12-21", 11, 20, -1900, 0, 0, 0, "year = ", "sec = "},
      {"12-21-2026 09:05:3", 11, 20, 126, 9, 5, 3, "year = 2026", "sec = 3"},
      {"12-21-20", 11, 20, 20 - 1900, 0, 0, 0, "year = 20", "sec = "},
      {"ab-cd-efgh ij:kl:mn", -1, -1, -1900, 0, 0, 0, "year = efgh", "sec = mn"},
      {"1", 0, -1, -1900, 0, 0, 0, "year = ", "sec = "},
  };
  for (const Case& c : cases) {
    StdoutCapture out;
    std::tm t{};
    ASSERT_NO_THROW(t = ProcessHistory::loadTime(c.text)) << c.text;
    EXPECT_EQ(t.tm_mon, c.mon) << c.text;
    EXPECT_EQ(t.tm_mday, c.mday) << c.text;
    EXPECT_EQ(t.tm_year, c.year) << c.text;
    EXPECT_EQ(t.tm_hour, c.hour) << c.text;
    EXPECT_EQ(t.tm_min, c.min) << c.text;
    EXPECT_EQ(t.tm_sec, c.sec) << c.text;
    std::vector<std::string> lines = out.lines();
    // One heading and six fields, so index 3 is the year and index 6 the seconds.
    ASSERT_EQ(lines.size(), 7u) << c.text;
    EXPECT_EQ(lines[3], c.listedYear) << c.text;
    EXPECT_EQ(lines[6], c.listedSec) << c.text;
  }
}

// Whatever a file's date text held, the date written for it reads back to the
// same time: the year keeps its four positions.
TEST(ProcessHistory, DatesOfAnyTextAreWrittenInTheLayout) {
  // Fields are read at fixed positions, not between separators. In "12-21-5 09:05:03" the year
  // takes the four characters "5 09" and reads as 5; the hour then falls on "05", the minute on
  // "03", and nothing is left for the seconds.
  const char* texts[] = {"ab-cd-nd mX3DMaterore", "12-21-5 09:05:03", "12-21-0999 09:05:03",
                         "12-21--5 09:05:03", "12-21--999 09:05:03", "99-99-9999 99:99:99",
                         "-9--9-0000 -9:-9:-9"};
  // Paired by index with the texts above. A minus sign uses one of the year's four positions, so
  // -5 is written as -005.
  const char* written[] = {"00-00-0000 03:00:00", "12-21-0005 05:03:00", "12-21-0999 09:05:03",
                           "12-21--005 00:00:00", "12-21--999 09:05:03", "99-99-9999 99:99:99",
                           "-9--9-0000 -9:-9:-9"};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    StdoutCapture out;
    const SFString once = dateOf(ProcessHistory::loadTime(texts[i]));
    EXPECT_EQ(once, written[i]) << texts[i];
    // Ten characters of date, a space and eight of time; a longer or shorter year would shift each
    // field after it.
    EXPECT_EQ(once.size(), 19u) << texts[i];
    EXPECT_EQ(dateOf(ProcessHistory::loadTime(once)), once) << texts[i];
  }
}

TEST(ProcessHistory, EntriesKeepTheirOrderAndCopiesAreIndependent) {
  ProcessHistory history;
  history.addEntry("X3D::CoordMerger", makeTime(2026, 3, 4, 5, 6, 7));
  history.addEntry("X3D::WorldCoordTranslator", makeTime(2026, 3, 4, 5, 6, 8));
  ProcessHistory copy = history;
  // Added after the copy was taken, so it must show up in the copy alone.
  copy.addEntry("MESH::ConnectedComComputer", makeTime(2026, 3, 4, 5, 6, 9));

  ProcessHistory::EntryList entries = history.getProcessMap();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries.front(), ProcessHistory::Entry("X3D::CoordMerger", "03-05-2026 05:06:07"));
  EXPECT_EQ(entries.back(),
            ProcessHistory::Entry("X3D::WorldCoordTranslator", "03-05-2026 05:06:08"));
  EXPECT_EQ(copy.getProcessMap().size(), 3u);
  EXPECT_EQ(copy.getProcessMap().back().first, "MESH::ConnectedComComputer");
  EXPECT_TRUE(ProcessHistory().getProcessMap().empty());
}

TEST(ProcessHistory, AnEntryWithoutATimeTakesTheLocalClock) {
  std::time_t before = std::time(nullptr);
  ProcessHistory history;
  history.addEntry("now");
  std::time_t after = std::time(nullptr);
  SFString date = history.getProcessMap().front().second;
  // Stops here on a wrong length, since loadTime would read missing fields as zero and the
  // comparison would mislead.
  ASSERT_EQ(date.size(), 19u);
  StdoutCapture out;
  std::tm read = ProcessHistory::loadTime(date);
  // loadTime has already taken the extra day off, so mktime gets the real local date. The text has
  // whole seconds, as time_t has here, so both bounds may be met exactly.
  std::time_t written = std::mktime(&read);
  EXPECT_GE(written, before);
  EXPECT_LE(written, after);
}

}  // namespace
