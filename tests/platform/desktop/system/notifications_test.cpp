/*
 * Checks reminders that are kept in a file and shown through notify-send, which a fake records.
 * Each Start makes a new object over the same folder, as a restart would, and time passes only
 * when a test moves the calendar.
 */
#include <gtest/gtest.h>

#include "platform/desktop/system/desktop_notifications.h"
#include "platform/files.h"
#include "support/common/fake_calendar.h"
#include "support/desktop/fake_program.h"

namespace wc {
namespace {

using namespace std::chrono_literals;

class Reminders : public testing::Test {
 protected:
  DesktopNotifications Start() { return {{.state = state.path()}, calendar}; }

  std::string ShownAfter(std::chrono::seconds time, Notifications& notifications) {
    calendar.now += time;
    // Several frames, because a reminder shown again at each Update would appear more than once in
    // the calls.
    for (int frame = 0; frame < 3; ++frame) notifications.Update();
    return service.Calls();
  }

  TempFolder state;
  FakeCalendar calendar;
  FakeProgram service{"notify-send"};
};

TEST_F(Reminders, TheLatestOfAnIdentifierIsShownOnceWhenDueAlsoAfterARestart) {
  Start().Schedule({0, 1h, "Replaced", "Never shown"});
  Start().Schedule({0, 24h, "-Title", "Come back"});
  auto notifications = Start();
  EXPECT_EQ(ShownAfter(24h - 1s, notifications), "");
  // The -- ends the options, so a title that starts with a dash is taken as text.
  EXPECT_EQ(ShownAfter(1s, notifications), "[--app-name=Wild Chorus][--icon=wildchorus][--][-Title][Come back]\n");
}

TEST_F(Reminders, CancelledAndMissedOnesStaySilent) {
  Start().Schedule({0, 24h, "Cancelled", ""});
  Start().Schedule({1, 1h, "Due while away", ""});
  Start().Cancel(0);
  // Reminder 1 falls due an hour before the next start, while nothing runs.
  calendar.now += 2h;
  auto notifications = Start();
  EXPECT_EQ(ShownAfter(48h, notifications), "");
}

TEST_F(Reminders, ADamagedFileIsMovedAside) {
  WriteFileSafely(state / "notifications.json", R"([{"due": "soon"}])");
  Start();
  EXPECT_TRUE(ReadFile(state / "notifications.json.damaged"));
}

}  // namespace
}  // namespace wc
