/*
 * Makes saving and loading fail and checks what the player is told. The first two tests go through
 * the real files: a folder in the way of the temporary file stops a save, and a file cut in half
 * stops a load. The last one reports outcomes directly, to control how failures and recoveries
 * follow each other. Messages have to be closed with ok, while a recovery is told in a passing
 * notice.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "rewards/daily_missions/mission_manager.h"
#include "state/hub/data_manager.h"
#include "state/records/saved_data_report.h"
#include "support/player/board_play.h"
#include "support/player/screen_reader.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

using testing::IsEmpty;

// A folder under a file's temporary name fails every write of it, whatever rights the test runs with.
TEST(SavedDataMessages, AFailedSaveIsToldOnceAndSoIsTheSaveThatWorksAgain) {
  const struct {
    const char* file;
    const char* failed;
    const char* works;
    void (*save)();
    bool inClassic = false;
  } kCases[] = {
      {"gb.bin", "SAVE_FAILED_PROFILE", "SAVE_WORKS_PROFILE", [] { Hub().AddCoin(5); }},
      {"MS.bin", "SAVE_FAILED_MISSIONS", "SAVE_WORKS_MISSIONS", [] { Hub().m_Mission_Manager->SaveToFile(); }},
      {"GameSceneData.bin", "SAVE_FAILED_CLASSIC", "SAVE_WORKS_CLASSIC", [] { Hub().SaveGameData(); }, true},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.file);
    Player player;
    // The classic file holds a running game, so one has to be on the board before it can be saved.
    if (each.inClassic) StartClassic(player, "4 4 2");
    const std::filesystem::path block = player.device.folders.data / fmt::format(".{}.tmp", each.file);
    std::filesystem::create_directories(block);
    each.save();
    const std::string told =
        Phrase(each.failed) + "\n" + Phrase("SAVE_FAILED_OTHER") + "\n" + Phrase("SAVE_FAILED_TRYING");
    player.Until(told);
    player.Tap("ok");
    player.UntilGone(told);
    // The second failure in a row must stay silent; only a change of outcome is told.
    each.save();
    player.Wait(1);
    EXPECT_FALSE(player.Sees(told));

    // With the folder gone the same save succeeds, and the player hears that it works again.
    std::filesystem::remove(block);
    each.save();
    player.Until(Phrase(each.works));
  }
}

// Cut short, each of the player's files is kept whole beside it before the game writes anew, and the player hears
// where, once: the day's missions on a later day, which draws a new set, and the classic game when Classic is opened.
TEST(SavedDataMessages, AFileCutShortIsKeptAndTold) {
  const struct {
    const char* file;
    void (*write)(Player&);
    void (*read)(Player&);
  } kCases[] = {
      {"gb.bin", [](Player&) { Hub().AddCoin(5); }, [](Player&) {}},
      {"MS.bin", [](Player& player) { player.PassDays(1); }, [](Player&) {}},
      {"GameSceneData.bin", [](Player& player) { StartClassic(player, "4 4 2"), Hub().SaveGameData(); },
       [](Player& player) { player.Tap("classic"); }},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.file);
    Player player;
    each.write(player);
    // A whole file is written first and then replaced by its first half, so a file of 101 bytes
    // keeps 50.
    const std::filesystem::path path = player.device.folders.data / each.file;
    const std::string bytes = ReadFile(path).value();
    WriteFileSafely(path, bytes.substr(0, bytes.size() / 2));
    // A crash rather than a normal close, which could save over the cut file before it is read.
    player.CrashAndRestart();
    each.read(player);
    const std::string told = Phrase("FILE_DAMAGED", std::string(each.file) + ".damaged");
    player.Until(told);
    player.Tap("ok");
    player.UntilGone(told);
    // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes.
    EXPECT_TRUE(ReadFile(path.string() + ".damaged") == bytes.substr(0, bytes.size() / 2));
  }
}

TEST(SavedDataMessages, ASaveThatWorksAgainIsToldAfterTheOpenMessageAndNotWhenItFailedAgainAtOnce) {
  Player player;
  const auto fail = [](SavedFile file) { ReportSaveOutcome(file, {ENOSPC, std::generic_category()}); };
  const auto readMessage = [&] {
    player.Until("message_popup");
    player.Wait(1);
    // As long as the message is open no notice may show, even if a save has worked again in the
    // meantime.
    EXPECT_THAT(VisibleTexts(MainScene().notiRoot.get()), IsEmpty());
    player.Tap("ok");
    player.UntilGone("message_popup");
  };
  fail(SavedFile::kMissions);
  readMessage();

  fail(SavedFile::kProfile);
  // An empty error code means success. It arrives while the message about the profile is open, so
  // its notice has to wait until that is closed.
  ReportSaveOutcome(SavedFile::kMissions, {});
  readMessage();
  player.Until(Phrase("SAVE_WORKS_MISSIONS"));

  // Success and failure follow each other without a frame between them. The failure is told again,
  // but the notice of success is dropped, since it would no longer be true.
  ReportSaveOutcome(SavedFile::kProfile, {});
  fail(SavedFile::kProfile);
  readMessage();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(Phrase("SAVE_WORKS_PROFILE")));
}

}  // namespace
}  // namespace wc
