#include <gmock/gmock.h>

#include "platform/desktop/online/game_service/folder_game_service.h"
#include "platform/files.h"
#include "support/common/fake_calendar.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

using namespace std::chrono_literals;
using enum ServiceStatus;
using testing::ElementsAre;
using testing::Pair;

// One computer. Its calls wait for their answer, which must come exactly once and not inside the call.
struct Computer {
  template <typename Result, typename Ask>
  std::pair<ServiceStatus, Result> Await(Ask ask) {
    std::vector<std::pair<ServiceStatus, Result>> answers;
    ask([&](ServiceStatus status, const auto&... result) { answers.emplace_back(status, Result(result...)); });
    EXPECT_EQ(answers.size(), 0u);
    for (int frame = 0; frame < 2; ++frame) service.Update();
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  ServiceStatus SignIn() {
    return Await<int>([&](auto answer) { service.SignIn(answer); }).first;
  }
  auto Open(const std::string& name = "savegame") {
    return Await<SavedGameMetadata>([&](auto answer) { service.OpenSavedGame(name, answer); });
  }
  auto Read() {
    return Await<std::optional<std::string>>([&](auto answer) { service.ReadSavedGame({"savegame"}, answer); });
  }
  auto Commit(const std::string& bytes, const std::string& name = "savegame") {
    return Await<SavedGameMetadata>([&](auto answer) { service.CommitSavedGame({name, "a\nb", 90s}, bytes, answer); });
  }

  FolderGameService service;
};

class GameServiceInAFolder : public testing::Test {
 protected:
  GameServiceInAFolder() {
    EXPECT_EQ(home.SignIn(), kSuccess);
    EXPECT_EQ(laptop.SignIn(), kSuccess);
  }

  TempFolder root;
  const std::filesystem::path folder = root / "synced";
  FakeCalendar calendar;
  Computer home{{folder, calendar}};
  Computer laptop{{folder, calendar}};
};

TEST_F(GameServiceInAFolder, ASaveTravelsWithItsMetadata) {
  EXPECT_THAT(laptop.Read(), Pair(kSuccess, std::nullopt));
  const std::string bytes("{\n\0\xff}", 5);
  const SavedGameMetadata expected{"savegame", "a\nb", 90s, calendar.now};
  EXPECT_THAT(home.Commit(bytes), Pair(kSuccess, expected));
  EXPECT_THAT(laptop.Open(), Pair(kSuccess, expected));
  EXPECT_THAT(laptop.Read(), Pair(kSuccess, bytes));
}

TEST_F(GameServiceInAFolder, AHalfSyncedSaveFailsToReadButCanBeReplaced) {
  home.Commit("the whole profile");
  const std::string whole = ReadFile(folder / "savegame.save").value();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    WriteFileSafely(folder / "savegame.save", whole.substr(0, length), Durability::kCached);
    ASSERT_THAT(laptop.Read(), Pair(kInternalError, std::nullopt)) << length;
  }
  EXPECT_EQ(laptop.Open().first, kSuccess);
  EXPECT_EQ(laptop.Commit("new").first, kSuccess);
  EXPECT_EQ(home.Read().second, "new");
  EXPECT_TRUE(ReadFile(folder / "savegame.save.damaged"));
}

TEST_F(GameServiceInAFolder, FailuresHaveTheirStatus) {
  EXPECT_EQ(home.Open("../escape").first, kBadInput);
  EXPECT_EQ(home.Commit("x", "../escape").first, kBadInput);

  home.Commit("old");
  create_directory(folder / ".savegame.save.tmp");
  EXPECT_EQ(home.Commit("new").first, kInternalError);
  EXPECT_EQ(home.Read().second, "old");

  remove_all(folder);
  EXPECT_EQ(home.Open().first, kInternalError);
  EXPECT_EQ(home.Read().first, kInternalError);
  home.service.UnlockAchievement("fox");
  EXPECT_FALSE(exists(folder));

  WriteFileSafely(folder, "a file in the way");
  EXPECT_EQ(home.SignIn(), kAuthenticationError);
  EXPECT_FALSE(home.service.IsSignedIn());
  EXPECT_EQ(home.Commit("x").first, kAuthenticationError);
}

TEST_F(GameServiceInAFolder, ProgressFromBothComputersAddsUp) {
  const auto firstDay = calendar.now;
  WriteFileSafely(folder / "progress.json", "junk");
  home.service.UnlockAchievement("fox");
  calendar.now += 24h;
  laptop.service.UnlockAchievement("fox");
  laptop.service.UnlockAchievement("cat");
  for (const int score : {5, 1, 12, 7, 3, 9}) home.service.PostScore("classic", score);
  for (const int score : {12, 2, 4, 6, 8, 10, 0}) laptop.service.PostScore("classic", score);
  home.service.PostScore("stage", 99);
  FolderGameService signedOut(folder, calendar);
  signedOut.UnlockAchievement("owl");
  signedOut.PostScore("classic", 100);

  EXPECT_THAT(home.service.UnlockedAchievements(), ElementsAre(Pair("cat", calendar.now), Pair("fox", firstDay)));
  std::vector<std::int64_t> scores;
  for (const LeaderboardEntry& entry : home.service.BestScores("classic")) scores.push_back(entry.score);
  EXPECT_THAT(scores, ElementsAre(12, 10, 9, 8, 7, 6, 5, 4, 3, 2));
  EXPECT_EQ(ReadFile(folder / "progress.json.damaged"), "junk");
}

TEST_F(GameServiceInAFolder, WhatAnAnswerAsksForComesAFrameLater) {
  std::vector<ServiceScreen> shown;
  home.service.SetScreenPresenter([&](ServiceScreen screen) { shown.push_back(screen); });
  home.service.SignIn([&](ServiceStatus) { home.service.ShowScreen(ServiceScreen::kLeaderboards); });
  home.service.Update();
  EXPECT_THAT(shown, ElementsAre());
  home.service.Update();
  EXPECT_THAT(shown, ElementsAre(ServiceScreen::kLeaderboards));
}

}  // namespace
}  // namespace wc
