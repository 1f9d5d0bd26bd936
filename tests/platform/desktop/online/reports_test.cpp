/*
 * Checks the files that the desktop services leave in a state folder: event lines, a crash report
 * and the note of the first start. Calling Start again over the same folder plays a new run of the
 * program, and a fake calendar fixes the time stamps, so whole files can be compared. The tests
 * that limit file sizes or crash do so in a child process, and the parent reads what it left.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/desktop/online/desktop_online_services.h"
#include "platform/desktop/online/reports/file_analytics.h"
#include "platform/files.h"
#include "support/common/fake_calendar.h"
#include "support/common/project_paths.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

using testing::HasSubstr;

class Reports : public testing::Test {
 protected:
  OnlineServices Start() {
    return MakeDesktopOnlineServices({.state = state, .assets = SourcePath("assets")}, calendar);
  }
  std::string Text(const char* name) { return ReadFile(state / name).value_or(""); }

  TempFolder home;
  const std::filesystem::path state = home / "state";
  FakeCalendar calendar;
};

TEST_F(Reports, EventsAreLinesWithTheirParametersInOrder) {
  Start().analytics->LogScreenView("mainscreen");
  const OnlineServices services = Start();
  services.analytics->Start("1.2");
  // The parameters keep the order given, z before a, and the line break in a value is escaped,
  // since a raw one would split the event over two lines.
  services.analytics->LogEvent("End1", {{"z", "1\n"}, {"a", "2"}});
  EXPECT_EQ(Text("analytics.jsonl"),
            R"({"time":"2026-03-01T00:00:00Z","version":"","event":"screen",)"
            R"("parameters":{"name":"mainscreen","class":"mainscreen"}})"
            "\n"
            R"({"time":"2026-03-01T00:00:00Z","version":"1.2","event":"End1","parameters":{"z":"1\n","a":"2"}})"
            "\n");
}

TEST_F(Reports, TheEventFilesStayBoundedAndKeepTheNewest) {
  FileAnalytics analytics(state / "events", calendar, 1000);
  // At about 75 bytes a line, some thirteen events fill 1000 bytes, so the newest twelve, e88 to
  // e99, must survive across the current file and the one before it.
  for (int number = 0; number < 100; ++number) analytics.LogEvent("e" + std::to_string(number), {});
  EXPECT_LE(Text("events").size(), 1000u);
  EXPECT_LE(Text("events.1").size(), 1000u);
  EXPECT_THAT(Text("events.1") + Text("events"), AllOf(HasSubstr("e88"), HasSubstr("e99")));
}

TEST_F(Reports, AFullDiskLeavesNoHalfEvent) {
  FileAnalytics analytics(state / "events", calendar);
  analytics.LogEvent("first", {});
  const std::string before = Text("events");
  const auto logWithoutRoom = [&] {
    // Room for ten bytes more than the file holds, so the second event can only be written in
    // part.
    const rlimit room{before.size() + 10, before.size() + 10};
    // The default action of SIGXFSZ would kill the child; ignored, it lets the write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &room);
    analytics.LogEvent("second", {});
    _exit(0);
  };
  EXPECT_EXIT(logWithoutRoom(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(Text("events"), before);
}

TEST_F(Reports, TheHalfLineOfAKilledRunMakesRoomForTheNextEvent) {
  FileAnalytics analytics(state / "events", calendar);
  analytics.LogEvent("first", {});
  const std::string before = Text("events");
  for (const std::string half : {R"({"time":"2026)", "{"}) {
    WriteFileSafely(state / "events", before + half, Durability::kCached);
    analytics.LogEvent("next", {});
    EXPECT_EQ(Text("events"), before + R"({"time":"2026-03-01T00:00:00Z","version":"","event":"next","parameters":{}})"
                                       "\n");
  }
}

TEST_F(Reports, AnUncaughtExceptionLeavesAReport) {
  const OnlineServices services = Start();
  ASSERT_FALSE(services.crashReporter->CheckDependencies());
  services.crashReporter->ReportUncaughtExceptionsAsFatal();
  const auto throwing = [] { throw std::runtime_error("no such animal"); };
  // An exception leaving a noexcept lambda goes to std::terminate, before the test framework could
  // catch it.
  EXPECT_DEATH([&]() noexcept { throwing(); }(), "no such animal");
  EXPECT_EQ(Text("last_crash.txt"), "2026-03-01T00:00:00Z uncaught exception: no such animal\n");
}

TEST_F(Reports, AnUnusableStateFolderFailsTheCheckAndStopsNothing) {
  WriteFileSafely(state, "a file in the way");
  const OnlineServices services = Start();
  EXPECT_TRUE(services.crashReporter->CheckDependencies());
  EXPECT_NO_THROW(services.analytics->LogScreenView("mainscreen"));
}

TEST_F(Reports, OnlyTheFirstStartIsNoted) {
  Start().installAttribution->Start();
  // Moves the clock, so a second note would show a different time.
  calendar.now += std::chrono::hours(1);
  Start().installAttribution->Start();
  EXPECT_EQ(Text("installed.txt"), "2026-03-01T00:00:00Z\n");
}

}  // namespace
}  // namespace wc
