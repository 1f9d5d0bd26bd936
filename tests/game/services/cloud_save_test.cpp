/*
 * Saves a profile to the cloud and restores it through the settings popup, with a folder on the
 * disk or a FaultyService in the cloud's place. The helpers split a restore in two: AgreeToRestore
 * stops at its message and Acknowledge confirms it, so a case can interfere in between. Failures
 * are checked from both sides, the message the player sees and the profile, which must stay as it
 * was.
 */
#include <gmock/gmock.h>

#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "game/services/faulty_service.h"
#include "platform/desktop/online/game_service/saved_game.h"
#include "platform/files.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "support/player/stage_progress.h"

namespace wc {
namespace {

using Step = FaultyService::Step;
using testing::IsEmpty;

std::string ProfileFile(const Player& player) {
  return ReadFile(PlayerData::FilePath(player.device.folders.data)).value();
}

void Acknowledge(Player& player, const std::string& message) {
  player.Until(message);
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.Tap("ok");
  player.UntilGone(message);
}

// A literal lands here and is looked up as a phrase key. Text that is already put together has to
// come as a std::string, which is awaited as it stands.
void Acknowledge(Player& player, const char* phraseKey) { Acknowledge(player, Phrase(phraseKey)); }

// Leaves the settings open, with 777 gold in the cloud and 5 on the device.
void SaveAndSpend(Player& player) {
  // Brings the gold to 777 whatever the player began with; spending 772 after the save leaves 5 on
  // the device alone.
  Hub().AddCoin(777 - Profile().Coin());
  player.Tap("main_menu/settings");
  player.Tap("cloud_save");
  Acknowledge(player, "SAVE_01");
  Hub().UseCoin(772);
}

void AgreeToRestore(Player& player) {
  player.Tap("cloud_load");
  player.Tap("yes");
  // The message is left open on purpose: the restored profile is written only after its ok.
  player.Until(Phrase("LOAD_02"));
}

TEST(CloudSave, CarriesAProfileToAnotherDataFolder) {
  // Both players below use this folder, and the first is gone before the second starts, so the
  // profile can only travel through it.
  const TempFolder cloud;
  const auto useCloud = [&](VirtualPlatform& device) {
    WriteFileSafely(device.folders.config / "settings.json",
                    fmt::format(R"({{"gameServiceFolder": "{}"}})", cloud.path().string()));
  };
  {
    Player player({.gold = 4321, .prepareDevice = useCloud, .prepare = [] { ClearStages(0, 7); }});
    player.PassDays(2);
    player.Tap("main_menu/settings");
    EXPECT_FALSE(player.Sees("save_time"));
    player.Tap("cloud_save");
    Acknowledge(player, "SAVE_01");
    const SavedGameMetadata saved = SavedGame::Decode(ReadFile(cloud / "savegame.save").value()).value().metadata;
    const std::string time = DateTime::Local(saved.lastModified).ToString();
    EXPECT_EQ(player.TextOf("save_time"), Phrase("SETTING_12") + " " + time);
    EXPECT_EQ(saved.description, "Saved Game at " + time);
    // The two days that PassDays let go by come back as played time.
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(saved.playedTime).count(), 2);
  }
  Player player({.gold = 5, .prepareDevice = useCloud});
  player.Tap("main_menu/settings");
  AgreeToRestore(player);
  Acknowledge(player, "LOAD_02");
  player.Until("4321");
  // The second player has cleared no stages, so the 8 must come from the progress of the first.
  player.Until(Phrase("COMMON_04") + " 8");
  player.Tap("main_menu/settings");
  player.CrashAndRestart();
  EXPECT_EQ(Profile().Coin(), 4321);
}

// A synced drive that is not mounted: a folder made in its place would hide under the drive when it comes back.
TEST(CloudSave, AFolderOnADriveThatIsNotThereIsNotMade) {
  const TempFolder mounts;
  const std::filesystem::path drive = mounts / "drive";
  Player player({.prepareDevice = [&](VirtualPlatform& device) {
    WriteFileSafely(device.folders.config / "settings.json",
                    fmt::format(R"({{"gameServiceFolder": "{}"}})", (drive / "wildchorus").string()));
  }});
  player.Tap("main_menu/settings");
  for (const char* button : {"cloud_load", "cloud_save"}) {
    player.Tap(button);
    Acknowledge(player, "NET_01");
  }
  EXPECT_FALSE(std::filesystem::exists(drive));

  // With the drive in place the same session can save without a restart, and the wildchorus folder
  // inside it is made. Only the drive itself has to exist.
  std::filesystem::create_directory(drive);
  player.Tap("cloud_save");
  Acknowledge(player, "SAVE_01");
  EXPECT_TRUE(std::filesystem::exists(drive / "wildchorus/savegame.save"));
}

TEST(CloudSave, AFailingStepOrAForeignFileSaysSoAndChangesNothing) {
  // In the rows with kNone no step fails, so it is the content that gets refused, such as a coin
  // given as text or a bare null. The last row has a coin that is a number and is still refused
  // whole, not restored in part.
  const struct {
    const char* button;
    Step failing;
    std::optional<std::string> cloudBytes;
  } kCases[]{
      {"cloud_save", Step::kSignIn, {}},
      {"cloud_save", Step::kOpen, {}},
      {"cloud_save", Step::kCommit, {}},
      {"cloud_load", Step::kSignIn, {}},
      {"cloud_load", Step::kOpen, {}},
      {"cloud_load", Step::kRead, {}},
      {"cloud_load", Step::kNone, "\xff\xfe"},
      {"cloud_load", Step::kNone, R"({"coin": "much"})"},
      {"cloud_load", Step::kNone, "null"},
      {"cloud_load", Step::kNone, R"({"coin": 1270, "scoreLisT": [{"id": 0, "star": 3}]})"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(fmt::format("{} {} {}", row.button, static_cast<int>(row.failing), row.cloudBytes.value_or("")));
    Player player({.prepare = [&] { FaultyService::Install(row.failing).cloudBytes = row.cloudBytes; }});
    const std::string before = ProfileFile(player);
    player.Tap("main_menu/settings");
    player.Tap(row.button);
    if (row.failing == Step::kNone) {
      const std::filesystem::path kept = player.device.folders.data / "cloud_save.json.damaged";
      Acknowledge(player, Phrase("CLOUD_DAMAGED", kept.filename().string()));
      EXPECT_EQ(ReadFile(kept), row.cloudBytes) << "the next cloud save writes over the cloud's copy";
    } else {
      Acknowledge(player, Phrase("NET_01"));
    }
    EXPECT_FALSE(player.Sees("save_time"));
    EXPECT_EQ(ProfileFile(player), before);
    // The settings must still respond after the failure.
    player.Tap("setting_popup/language");
    player.Until("language_popup");
  }
}

TEST(CloudSave, AnEmptyCloudOffersNothing) {
  // No save at all and a save without a single byte are both treated as nothing to load: no
  // message, and the button stays usable.
  for (const auto& bytes : {std::optional<std::string>(), std::optional<std::string>("")}) {
    Player player({.prepare = [&] { FaultyService::Install().cloudBytes = bytes; }});
    player.Tap("main_menu/settings");
    player.Tap("cloud_load");
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("cloud_load"));
  }
}

TEST(CloudSave, ARestoreThatIsDeclinedOrCannotBeWrittenLeavesTheProfile) {
  Player player;
  SaveAndSpend(player);
  player.Tap("cloud_load");
  player.Tap("no");
  player.Wait(3);
  EXPECT_EQ(Profile().Coin(), 5);

  AgreeToRestore(player);
  const std::filesystem::path file = PlayerData::FilePath(player.device.folders.data);
  // The file has to go before a directory can take its name. The child keeps that directory from
  // being empty, so it cannot simply be replaced when the restore is written.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "in the way");
  Acknowledge(player, "LOAD_02");
  Acknowledge(player, "NET_01");
  EXPECT_EQ(Profile().Coin(), 5);
  EXPECT_TRUE(player.Sees("setting_popup"));
}

TEST(CloudSave, NothingOfTheOldSceneSavesOverARestoredProfile) {
  Player player;
  SaveAndSpend(player);
  AgreeToRestore(player);
  const auto saveGold = [](float) { Hub().AddCoin(1); };
  // Plays the part of leftover work: it adds gold at each step and hangs on the persistent node
  // instead of the scene. A single step that reached the restored profile would move the gold away
  // from 777.
  TweenValue(World::Get().persistent(), 0, 1, 60, saveGold);
  Acknowledge(player, "LOAD_02");
  player.Wait(1);
  EXPECT_EQ(Profile().Coin(), 777);
  // The gold in memory was right; the restart shows that the file holds 777 too.
  player.Restart();
  EXPECT_EQ(Profile().Coin(), 777);
}

}  // namespace
}  // namespace wc
