#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace wc {

class Calendar;

// What a clock and a calendar on the wall show, local or UTC. Comparing and subtracting go by that reading alone, so
// a day is always 24 hours and yesterday's midnight plus one day is today's.
class DateTime {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

  // The earliest date, whose stamp 0 means "never".
  DateTime() = default;

  static DateTime Today(const Calendar& calendar);  // the local date at midnight
  static DateTime Now(const Calendar& calendar);
  static DateTime UtcNow(const Calendar& calendar);
  static DateTime Local(std::chrono::system_clock::time_point moment);

  // The 64-bit date stamp of the save files: ticks since the year 1, with bit 62 marking UTC and bit 63 a local time
  // that is stored as its UTC instant. A stamp outside the years 1 to 9999 reads as the earliest date.
  static DateTime FromBinary(int64_t stamp);
  int64_t ToBinary() const;

  // The stamp in decimal, as the stored settings hold it. Any other text gives the fallback.
  static DateTime FromStampText(std::string_view text, DateTime fallback);
  static DateTime FromStampText(std::string_view text) { return FromStampText(text, {}); }
  std::string ToStampText() const;

  // For the player, as in "2024-07-12 21:34:56".
  std::string ToString() const;

  DateTime AddDays(int days) const { return {ticks_ + std::chrono::days(days), zone_}; }
  // A stored date is its midnight in the time zone where it was written, and reads back hours off in another one.
  // This is the date that it names, for a journey of less than half a day's difference.
  DateTime NearestMidnight() const;
  // Whole days since the first of January of year 1: a day where only a number can be stored.
  int DayNumber() const;

  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_.count() <=> other.ticks_.count(); }
  Ticks operator-(const DateTime& other) const { return ticks_ - other.ticks_; }

 private:
  enum class Zone { kUnspecified, kUtc, kLocal };

  DateTime(Ticks ticks, Zone zone) : ticks_(ticks), zone_(zone) {}

  Ticks ticks_{};
  Zone zone_ = Zone::kUnspecified;
};

}  // namespace wc
