/*
 * Checks DateTime against a calendar that stands still until a test moves it, in time zones chosen
 * through the TZ variable. The tests follow a stored day through stamp and text and back, within
 * one zone and into others, and end with input that is no stamp. TZ belongs to the whole process,
 * so the fixture clears it after each test.
 */
#include "state/records/date_time.h"

#include <cstdlib>

#include "state/records/records_fixture.h"

namespace wc {
namespace {

using namespace std::chrono;

class Dates : public testing::Test {
 protected:
  void TearDown() override { unsetenv("TZ"); }
  static void LiveIn(const char* zone) { setenv("TZ", zone, 1); }

  StoppedCalendar calendar;
};

TEST_F(Dates, LocalMidnightHasTheStandardStamp) {
  const char* kZones[] = {"UTC", "Asia/Seoul", "America/New_York"};
  // A local stamp is the UTC time in ticks minus 2^63. Midnight in Seoul comes 9 hours before that
  // in UTC, so its stamp is lower by 9 * 36,000,000,000 = 324,000,000,000. On 10 March and 3
  // November New York changes its clocks only after midnight, so the offsets are still 5 and 4
  // hours.
  const struct {
    year_month_day day;
    int64_t stamps[3];
  } kCases[] = {
      {2024y / 1 / 15, {-8584963300854775808, -8584963624854775808, -8584963120854775808}},
      {2024y / 3 / 10, {-8584915780854775808, -8584916104854775808, -8584915600854775808}},
      {2024y / 7 / 15, {-8584806052854775808, -8584806376854775808, -8584805908854775808}},
      {2024y / 11 / 3, {-8584710148854775808, -8584710472854775808, -8584710004854775808}},
  };
  for (int zone = 0; zone < 3; ++zone) {
    LiveIn(kZones[zone]);
    EXPECT_EQ(DateTime::UtcNow(StoppedCalendar()).ToBinary(), kStoppedStamp);
    for (const auto& c : kCases) {
      // Noon in UTC falls on the same date in all three zones.
      calendar.now = sys_days(c.day) + 12h;
      EXPECT_EQ(DateTime::Today(calendar).ToBinary(), c.stamps[zone]) << kZones[zone];
    }
  }
}

// In Santiago summer time skips a midnight, and in Havana one comes twice.
TEST_F(Dates, AStoredDayIsTodayAndThenYesterdayAllYear) {
  for (const char* zone : {"America/New_York", "America/Santiago", "America/Havana", "Australia/Lord_Howe"}) {
    LiveIn(zone);
    for (sys_days day = 2024y / 1 / 1; day < 2025y / 1 / 1; ++day) {
      // 18:00 UTC is hours away from midnight in all four zones, for example 04:30 or 05:00 on
      // Lord Howe, so adding 24 hours reaches the next local date even across a clock change.
      calendar.now = day + 18h;
      const DateTime stored = DateTime::FromStampText(DateTime::Today(calendar).ToStampText());
      ASSERT_TRUE(stored == DateTime::Today(calendar)) << zone << " " << stored.ToString();
      calendar.now += 24h;
      ASSERT_TRUE(stored.AddDays(1) == DateTime::Today(calendar)) << zone << " " << stored.ToString();
      ASSERT_TRUE(stored < DateTime::Today(calendar));
    }
  }
}

TEST_F(Dates, AStoredDayNamesItsDateInAnotherTimeZone) {
  LiveIn("America/New_York");
  // Midnight in New York is 04:00 UTC, which reads as 21:00 on the 14th in Los Angeles and 06:00
  // on the 15th in Berlin. Both are nearest to the midnight of the 15th.
  calendar.now = sys_days(2024y / 7 / 15) + 17h;
  const std::string stored = DateTime::Today(calendar).ToStampText();
  for (const char* zone : {"America/Los_Angeles", "America/Chicago", "Europe/London", "Europe/Berlin"}) {
    LiveIn(zone);
    const DateTime read = DateTime::FromStampText(stored);
    EXPECT_FALSE(read == DateTime::Today(calendar)) << zone;  // hours off
    EXPECT_TRUE(read.NearestMidnight() == DateTime::Today(calendar)) << zone;
  }
  EXPECT_TRUE(DateTime().NearestMidnight() == DateTime());
}

TEST_F(Dates, AMomentKeepsItsTimeOfDay) {
  LiveIn("Asia/Seoul");
  const DateTime claimed = DateTime::FromBinary(DateTime::Now(calendar).ToBinary());
  EXPECT_EQ(claimed.ToString(), "2024-07-12 21:34:56");
  calendar.now += 5h;
  // Five hours later it is 02:34:56 on the 13th, and the claim plus a day is 21:34:56 on the 13th:
  // 19 hours remain.
  EXPECT_TRUE(claimed.AddDays(1) - DateTime::Now(calendar) == 19h);
}

TEST_F(Dates, WhatIsNoStampReadsAsTheDefault) {
  const DateTime fallback = DateTime::Today(calendar);
  // The twenty nines overflow 64 bits. The last number fits into them but is still no date, so
  // parsing alone is not enough.
  for (const char* text : {"", "soon", "12x", "99999999999999999999", "-1", "9223372036854775807"}) {
    EXPECT_TRUE(DateTime::FromStampText(text, fallback) == fallback) << text;
  }
  // Zero is a valid stamp, the first moment of the year 1, and must not be mistaken for a failure.
  EXPECT_EQ(DateTime::FromStampText("0", fallback).ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromBinary(-1).ToBinary(), 0);
}

}  // namespace
}  // namespace wc
