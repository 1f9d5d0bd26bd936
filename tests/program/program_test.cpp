/*
 * Runs the built programs as child processes and judges them from outside, by exit code, output,
 * log, saved files and visible windows. Where the game is started with a desktop of its own, its
 * settings, data and log lie under a temporary home, which the tests fill before the start and
 * read after the end. Tests that need a window create the virtual display before the game, so that
 * it is destroyed after it.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/files.h"
#include "platform/stored_settings.h"
#include "state/records/mission_file.h"
#include "state/records/saved_game_file.h"
#include "support/common/eventually.h"
#include "support/common/project_paths.h"
#include "support/desktop/child_program.h"
#include "support/desktop/virtual_display.h"
#include "support/player/board_play.h"

namespace wc {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

const std::string kGame = BuildPath("bin/wildchorus");
// Counted in ticks of 100 nanoseconds from the year 1, this is the midnight that begins
// 9999-12-31: one day, or 864,000,000,000 ticks, before the range of a .NET date ends.
constexpr char kFarFuture[] = "3155378112000000000";  // a date stamp that keeps the day's missions as they are

TEST(Program, AnswersItsCommandLineAndSaysInOneLineWhyItCannotStart) {
  const TempFolder home;
  // This copy stands in a folder without the assets. It has no display either, so the last case
  // also shows that the missing assets are reported first.
  std::filesystem::copy_file(kGame, home / "without_assets");
  const struct {
    std::vector<std::string> command;
    int exitCode;
    // MatchesRegex compares the whole text, so an empty pattern demands silence on that stream,
    // and [^\n]* up to the final line break holds a message to one line.
    const char *output, *errors;
  } kCases[]{
      {{kGame, "--version"}, 0, "Wild Chorus [0-9.]+\n", ""},
      {{kGame, "--help"}, 0, ".*--editor.*", ""},
      {{kGame, "--nonsense"}, 2, "", ".*Usage.*"},
      {{kGame}, 1, "", "wildchorus: [^\n]*display[^\n]*\n"},
      {{home / "without_assets"}, 1, "", "wildchorus: [^\n]*assets[^\n]*\n"},
  };
  ChildProgram::Variables noDisplay = PrivateDesktop(home.path());
  // Leaves no X11 or Wayland display to open, so a start that gets as far as its window has to
  // fail.
  noDisplay.insert({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.command.back());
    ChildProgram game(each.command, noDisplay);
    EXPECT_EQ(game.Wait(), each.exitCode);
    EXPECT_THAT(game.Output(), MatchesRegex(each.output));
    EXPECT_THAT(game.Errors(), MatchesRegex(each.errors));
  }
}

TEST(Program, KeepsWhatItSaysOnStderrInALogInTheStateFolder) {
  const TempFolder home;
  ChildProgram::Variables noDisplay = PrivateDesktop(home.path());
  noDisplay.insert({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
  ChildProgram game({kGame}, noDisplay);
  EXPECT_EQ(game.Wait(), 1);
  const std::optional<std::string> log = ReadFile(home / "state/wildchorus/wildchorus.log");
  ASSERT_TRUE(log.has_value());
  EXPECT_THAT(*log, MatchesRegex("[0-9:]+ Wild Chorus [0-9.]+, started on [-0-9]+\n[0-9:]+ wildchorus: [^\n]*\n"));
  // The log puts a time before the message and stderr does not, so what stderr got must be exactly
  // the tail of the log.
  EXPECT_THAT(*log, EndsWith(game.Errors()));
}

TEST(Program, IsInstalledWithAMenuEntryThatNamesItByItsFullPath) {
  const TempFolder folder;
  // The blanks are deliberate: without the quotes expected in Exec, a menu would split this path
  // into several arguments.
  const std::filesystem::path prefix = folder / "games off the path";
  ChildProgram install({"cmake", "--install", BuildPath(""), "--prefix", prefix, "--component", "menu_entry"});
  ASSERT_EQ(install.Wait(), 0) << install.Errors();
  const std::string entry = ReadFile(prefix / "share/applications/wildchorus.desktop").value_or("");
  EXPECT_THAT(entry, HasSubstr(fmt::format("\nExec=\"{}\"\n", (prefix / "bin/wildchorus").string())));
  EXPECT_THAT(entry, HasSubstr("\nIcon=wildchorus\n"));
}

TEST(Program, DriveSaysWhatWasOnScreenWhenACommandFails) {
  // The argument after the script becomes $0 in sh -c, so the path reaches the shell without being
  // pasted into the script.
  ChildProgram drive({"sh", "-c", R"(printf 'tap stages\ntap nothing\n' | "$0")", BuildPath("bin/drive")});
  EXPECT_EQ(drive.Wait(), 1);
  EXPECT_THAT(drive.Errors(), HasSubstr("cannot tap nothing"));
  // The first tap has worked and opened the stage list, so the message must name what could be
  // tapped there.
  EXPECT_THAT(drive.Errors(), HasSubstr("tap stage_list/"));
}

TEST(Program, DriveClosesTheEditorAfterItsQuestionIsAnswered) {
  // Here close only raises a question. The first ls prints its three answers, and the second,
  // after ignore is tapped, reports the end of the game.
  ChildProgram drive({"sh", "-c", R"(printf 'tap Bush\ntap 1,1\nclose\nls\ntap ignore\nls\n' | "$0" --editor)",
                      BuildPath("bin/drive")});
  EXPECT_EQ(drive.Wait(), 0);
  EXPECT_EQ(drive.Output(), "tap cancel\ntap ignore\ntap save\nthe game has ended\n");
}

TEST(Program, PlaysAMoveInARealWindowAndSavesItWhenToldToEnd) {
  const IntVec2 window{405, 720};  // nine tenths of the screen's height
  // The layout is worked out in this process for the size that the real window will have, because
  // the point found here is clicked there.
  const Vec2 classic = Player({.windowSize = window}).PointOf("main_menu/classic");
  const TempFolder home;
  const std::filesystem::path data = home / "data/wildchorus";
  // The two 64 merge into a 128, which the first of the missions below counts. These files have to
  // be in place before the game starts.
  WriteSavedGame(data, ClassicGame("64 64"));
  WriteMissionFile(data, {{{1, "MISSION_MAKE_BLOCKS", 9, 0, 128, 10},
                           {1, "MISSION_MAKE_BLOCKS", 9, 0, 256, 10},
                           {1, "MISSION_MAKE_BLOCKS", 9, 0, 512, 10}}});
  StoredSettings(home / "config/wildchorus/stored_settings.json").SetString("Mission_Date", kFarFuture);

  const VirtualDisplay display({1280, 800});
  ChildProgram game({kGame}, PrivateDesktop(home.path()));
  const auto mouse = [](const std::string& actions) {
    ChildProgram({"sh", "-c", "xdotool search --onlyvisible --name '^Wild Chorus$' " + actions}).Wait();
  };
  // Neither does harm at the wrong moment, so both are repeated until the missions have counted the merge.
  ASSERT_TRUE(Eventually([&] {
    mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", classic.x, classic.y));
    // %1 is the window that the search found, and the coordinates count from its corner. The drag
    // runs 200 to the left at half the height, 360 of 720.
    mouse("mousemove --window %1 300 360 mousedown 1 mousemove --window %1 100 360 mouseup 1 sleep 0.3");
    return ReadMissionFile(data).value().m_MissionData_List[0].MissionProgressing == 1;
  })) << game.Errors();

  // The game must handle the signal and leave with code 0 instead of being killed by it. The saved
  // game is read only after Wait has returned, when nothing writes to it any more.
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_GE(ReadSavedGame(data).value().m_Score, 228);
}

TEST(Program, EndsAtOnceWhenToldWhileItsCloudFolderIsOnADriveThatHasStalled) {
  const TempFolder home;
  const std::filesystem::path drive = home / "drive";
  std::filesystem::create_directories(drive);
  ASSERT_TRUE(WriteFileSafely(home / "config/wildchorus/settings.json",
                              fmt::format(R"({{"gameServiceFolder": "{}"}})", (drive / "cloud").string())));
  ChildProgram::Variables variables = PrivateDesktop(home.path());
  // A delay of 60,000 ms is far beyond the 2 and 5 seconds allowed below, so a game that waits for
  // the folder fails the test.
  variables.insert({{"LD_PRELOAD", BuildPath("bench/libslow_folder.so")},
                    {"SLOW_FOLDER", drive.string()},
                    {"SLOW_MS", "60000"},
                    {"SLOW_MARK", (home / "stalled").string()}});

  const VirtualDisplay display({1280, 800});
  ChildProgram game({kGame}, variables);
  const auto windowShows = [] {
    return ChildProgram({"xdotool", "search", "--onlyvisible", "--name", "^Wild Chorus$"}).Wait() == 0;
  };
  // The signal may only be sent once the window is up and the marker file exists. Sent earlier, it
  // could reach a game that is not yet held up by the folder.
  ASSERT_TRUE(Eventually([&] { return windowShows() && !IsMissing(home / "stalled"); })) << game.Errors();

  using Clock = std::chrono::steady_clock;
  const Clock::time_point told = Clock::now();
  game.Signal(SIGTERM);
  ASSERT_TRUE(Eventually([&] { return !windowShows(); }));
  // The window and the process have separate limits, both measured from the signal: the window
  // must vanish first, and the process may take a little longer to finish.
  EXPECT_LT(Clock::now() - told, std::chrono::seconds(2));
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_LT(Clock::now() - told, std::chrono::seconds(5));
  EXPECT_THAT(game.Errors(), HasSubstr("signing in at " + (drive / "cloud").string() + " is left unfinished"));
}

}  // namespace
}  // namespace wc
