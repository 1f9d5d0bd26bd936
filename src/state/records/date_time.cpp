/*
 * Converts between clock moments, packed 64-bit stamps and text, counting ticks from the first day
 * of year 1. A local time is held as the reading of the clocks but packed as the instant behind
 * it, so packing and unpacking it go through the zone's offset at that time.
 */
#include "state/records/date_time.h"

#include <fmt/core.h>

#include <charconv>
#include <ctime>

#include "platform/calendar.h"

namespace wc {
namespace {

using namespace std::chrono;
using Ticks = DateTime::Ticks;

constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
// The low 62 bits hold the ticks and the top two the zone.
constexpr uint64_t kTicksMask = kUtcBit - 1;

constexpr sys_days kFirstDay = year(1) / 1 / 1;
constexpr Ticks kUnixEpoch = sys_days() - kFirstDay;
constexpr Ticks kEndOfTime = sys_days(year(10000) / 1 / 1) - kFirstDay;

Ticks InstantOf(system_clock::time_point moment) { return kUnixEpoch + floor<Ticks>(moment.time_since_epoch()); }

seconds ZoneOffsetAt(Ticks instant) {
  const time_t time = floor<seconds>(instant - kUnixEpoch).count();
  tm local{};
  // localtime_r is not required to pick up the zone setting by itself.
  tzset();
  localtime_r(&time, &local);
  return seconds(local.tm_gmtoff);
}

Ticks LocalReading(Ticks instant) {
  const Ticks reading = instant + ZoneOffsetAt(instant);
  // Where summer time skips midnight, the day's first instant stands for it, or a stored "today" would not be today.
  const Ticks before = instant - Ticks(1);
  // If clocks jump from 00:00 to 01:00, the tick before still reads as yesterday, so the reading
  // 01:00 becomes 00:00.
  const bool startsDay = floor<days>(before + ZoneOffsetAt(before)) < floor<days>(reading);
  return startsDay ? floor<days>(reading) : reading;
}

// A reading that the clocks show twice is taken at its second time; one that they skip, by the offset before the skip.
Ticks InstantOfLocalReading(Ticks reading) {
  // Take 02:30 where the offset falls from +2 to +1 at 03:00: `later` is +1, 01:30 UTC confirms
  // it, and the second 02:30 results. Where it rises from +1 to +2 at 02:00, +2 leads to 00:30
  // UTC, which still has +1, so the previous day's offset gives 01:30 UTC.
  const seconds later = ZoneOffsetAt(reading + days(1));
  return reading - (ZoneOffsetAt(reading - later) == later ? later : ZoneOffsetAt(reading - days(1)));
}

}  // namespace

DateTime DateTime::Today(const Calendar& calendar) { return {floor<days>(Now(calendar).ticks_), Zone::kLocal}; }

DateTime DateTime::Now(const Calendar& calendar) { return Local(calendar.Now()); }

DateTime DateTime::UtcNow(const Calendar& calendar) { return {InstantOf(calendar.Now()), Zone::kUtc}; }

DateTime DateTime::Local(system_clock::time_point moment) { return {LocalReading(InstantOf(moment)), Zone::kLocal}; }

DateTime DateTime::FromBinary(int64_t stamp) {
  const Ticks ticks(stamp & kTicksMask);
  if (ticks >= kEndOfTime) return {};
  // Tested first, so a stamp with both bits set counts as local.
  if (stamp & kLocalBit) return {LocalReading(ticks), Zone::kLocal};
  return {ticks, stamp & kUtcBit ? Zone::kUtc : Zone::kUnspecified};
}

// 11:59 falls back to its own day's midnight, while 12:00 moves on to the next.
DateTime DateTime::NearestMidnight() const { return {floor<days>(ticks_ + 12h), zone_}; }

int DateTime::DayNumber() const { return static_cast<int>(floor<days>(ticks_).count()); }

int64_t DateTime::ToBinary() const {
  // The mask keeps the upper bits of a negative instant, possible at the very start of year 1, out
  // of the zone bits.
  if (zone_ == Zone::kLocal) return (InstantOfLocalReading(ticks_).count() & kTicksMask) | kLocalBit;
  return ticks_.count() | (zone_ == Zone::kUtc ? kUtcBit : 0);
}

DateTime DateTime::FromStampText(std::string_view text, DateTime fallback) {
  int64_t stamp = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), stamp);
  // The range is tested here as well, because FromBinary would answer with a default DateTime
  // instead of `fallback`. Trailing characters, as in "12x", also lead to the fallback.
  const bool isStamp = error == std::errc() && end == text.end() && Ticks(stamp & kTicksMask) < kEndOfTime;
  return isStamp ? FromBinary(stamp) : fallback;
}

// Local stamps come out negative, since their zone bit is the sign bit.
std::string DateTime::ToStampText() const { return std::to_string(ToBinary()); }

std::string DateTime::ToString() const {
  const days day = floor<days>(ticks_);
  const year_month_day date(kFirstDay + day);
  const hh_mm_ss time(floor<seconds>(ticks_ - day));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

}  // namespace wc
