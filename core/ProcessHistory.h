#ifndef VORLAN_CORE_PROCESSHISTORY_H
#define VORLAN_CORE_PROCESSHISTORY_H

#include <ctime>
#include <list>
#include <utility>

#include <vorlan/core/SFString.h>

namespace Vorlan {

/// The processes that changed a scene, in the order they ran: (process name,
/// date text) entries, only ever appended.
///
/// A date text is "MM-DD-YYYY hh:mm:ss" (19 characters, numbers padded with "0"
/// to two digits), where DD holds the day of the month plus one; loadTime undoes
/// that, so stored dates read back to the time they were written from.
class ProcessHistory {
public:
  using Entry = std::pair<SFString, SFString>;
  using EntryList = std::list<Entry>;

  ProcessHistory() = default;

  /// Appends (name, the date text of the given broken-down time).
  void addEntry(const SFString& name, const std::tm& time);
  /// Appends (name, the date text of the current local time).
  void addEntry(const SFString& name);

  /// A copy of the entries.
  EntryList getProcessMap() const { return entries_; }

  /// The broken-down time of a date text; fields are cut at their fixed
  /// positions, and one that is missing or holds no number reads as the number
  /// 0. Only month, day, year, hour, minute and second are set (the others are
  /// 0, daylight saving unknown). Lists the fields it read on standard output.
  static std::tm loadTime(const SFString& date);

private:
  EntryList entries_;
};

}  // namespace Vorlan

#endif
