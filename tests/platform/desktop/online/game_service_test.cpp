/*
 * Lets two computers, each with its own service, share one synced folder, and checks what one sees
 * of the other's saves, achievements and scores. Calls only ask; answers and screens come out of
 * later Updates, so Computer wraps the calls that answer in Await. Achievements and scores have no
 * answer, and Shown serves to wait until they are stored. The calendar is shared and moves only
 * when a test moves it, which makes times comparable.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <future>

#include "platform/desktop/online/game_service/folder_game_service.h"
#include "platform/files.h"
#include "support/common/eventually.h"
#include "support/common/fake_calendar.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

using namespace std::chrono_literals;
using enum ServiceStatus;
using testing::ElementsAre;
using testing::Pair;

// One computer. Its calls wait for their answer, which must come exactly once, from an Update.
struct Computer {
  // Makes the call, then updates until the answer is there. Result is built from whatever follows
  // the status, so one template serves calls with and without a value.
  template <typename Result, typename Ask>
  std::pair<ServiceStatus, Result> Await(Ask ask) {
    std::vector<std::pair<ServiceStatus, Result>> answers;
    ask([&](ServiceStatus status, const auto&... result) { answers.emplace_back(status, Result(result...)); });
    // An answer given within the call itself would be counted here.
    EXPECT_EQ(answers.size(), 0u);
    EXPECT_TRUE(Eventually([&] {
      service.Update();
      return !answers.empty();
    }));
    // One more Update, to catch an answer that comes twice.
    service.Update();
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  // What the service's screens would show, as the store is once all calls so far have been served.
  FolderGameService& Shown() {
    bool isShown = false;
    service.SetScreenPresenter([&](ServiceScreen) { isShown = true; });
    service.ShowScreen(ServiceScreen::kAchievements);
    EXPECT_TRUE(Eventually([&] {
      service.Update();
      return isShown;
    }));
    return service;
  }

  ServiceStatus SignIn() {
    // Signing in answers with a status alone, so the int is only a filler.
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
  // Both sign in before any test begins; the other calls depend on it.
  GameServiceInAFolder() {
    EXPECT_EQ(home.SignIn(), kSuccess);
    EXPECT_EQ(laptop.SignIn(), kSuccess);
  }

  TempFolder root;
  // Not yet there when the services are made, only named within the temporary folder.
  const std::filesystem::path folder = root / "synced";
  FakeCalendar calendar;
  Computer home{{folder, calendar}};
  Computer laptop{{folder, calendar}};
};

TEST_F(GameServiceInAFolder, ASaveTravelsWithItsMetadata) {
  EXPECT_THAT(laptop.Read(), Pair(kSuccess, std::nullopt));
  // The length is given because the bytes contain a zero, at which a plain literal would end. The
  // save must carry it and the invalid UTF-8 unchanged.
  const std::string bytes("{\n\0\xff}", 5);
  const SavedGameMetadata expected{"savegame", "a\nb", 90s, calendar.now};
  EXPECT_THAT(home.Commit(bytes), Pair(kSuccess, expected));
  EXPECT_THAT(laptop.Open(), Pair(kSuccess, expected));
  EXPECT_THAT(laptop.Read(), Pair(kSuccess, bytes));
}

TEST_F(GameServiceInAFolder, AHalfSyncedSaveFailsToReadButCanBeReplaced) {
  home.Commit("the whole profile");
  const std::string whole = ReadFile(folder / "savegame.save").value();
  // Tries every shorter length, from the empty file to one byte short of the whole.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    WriteFileSafely(folder / "savegame.save", whole.substr(0, length), Durability::kCached);
    ASSERT_THAT(laptop.Read(), Pair(kInternalError, std::nullopt)) << length;
  }
  // Opening works although reading fails, and this lets the player replace the save.
  EXPECT_EQ(laptop.Open().first, kSuccess);
  EXPECT_EQ(laptop.Commit("new").first, kSuccess);
  EXPECT_EQ(home.Read().second, "new");
  // The replaced save was damaged, so it is kept beside the new one.
  EXPECT_TRUE(ReadFile(folder / "savegame.save.damaged"));
}

TEST_F(GameServiceInAFolder, FailuresHaveTheirStatus) {
  EXPECT_EQ(home.Open("../escape").first, kBadInput);
  EXPECT_EQ(home.Commit("x", "../escape").first, kBadInput);

  home.Commit("old");
  // A directory where the temporary file should go makes the write fail; the old save must still
  // be there.
  create_directory(folder / ".savegame.save.tmp");
  EXPECT_EQ(home.Commit("new").first, kInternalError);
  EXPECT_EQ(home.Read().second, "old");

  remove_all(folder);
  EXPECT_EQ(home.Open().first, kInternalError);
  EXPECT_EQ(home.Read().first, kInternalError);
  // Has no answer to carry a failure, so Shown waits until it has been tried. It must not bring
  // the lost folder back.
  home.service.UnlockAchievement("fox");
  home.Shown();
  EXPECT_FALSE(exists(folder));

  WriteFileSafely(folder, "a file in the way");
  // A failed sign-in also ends the earlier one, as the next two lines show.
  EXPECT_EQ(home.SignIn(), kAuthenticationError);
  EXPECT_FALSE(home.service.IsSignedIn());
  EXPECT_EQ(home.Commit("x").first, kAuthenticationError);
}

TEST_F(GameServiceInAFolder, ProgressFromBothComputersAddsUp) {
  const auto firstDay = calendar.now;
  // Progress that cannot be read is put aside, and counting starts again from nothing.
  WriteFileSafely(folder / "progress.json", "junk");
  home.service.UnlockAchievement("fox");
  home.Shown();
  calendar.now += 24h;
  // The later unlock of the same achievement must not replace the first day.
  laptop.service.UnlockAchievement("fox");
  laptop.service.UnlockAchievement("cat");
  laptop.Shown();
  for (const int score : {5, 1, 12, 7, 3, 9}) home.service.PostScore("classic", score);
  home.Shown();
  for (const int score : {12, 2, 4, 6, 8, 10, 0}) laptop.service.PostScore("classic", score);
  laptop.Shown();
  // Another board, whose score must not appear among the classic ones.
  home.service.PostScore("stage", 99);
  // Never signs in, so neither its achievement nor its score of 100 may count.
  FolderGameService signedOut(folder, calendar);
  signedOut.UnlockAchievement("owl");
  signedOut.PostScore("classic", 100);

  EXPECT_THAT(home.Shown().UnlockedAchievements(), ElementsAre(Pair("cat", calendar.now), Pair("fox", firstDay)));
  std::vector<std::int64_t> scores;
  for (const LeaderboardEntry& entry : home.service.BestScores("classic")) scores.push_back(entry.score);
  // The ten best of both computers: 12 was posted twice but stands once, and 1 and 0 fall off the
  // end.
  EXPECT_THAT(scores, ElementsAre(12, 10, 9, 8, 7, 6, 5, 4, 3, 2));
  EXPECT_EQ(ReadFile(folder / "progress.json.damaged"), "junk");
}

TEST_F(GameServiceInAFolder, WhatAnAnswerAsksForComesAtALaterUpdate) {
  std::vector<ServiceScreen> shown;
  bool isSignedIn = false;
  home.service.SetScreenPresenter([&](ServiceScreen screen) { shown.push_back(screen); });
  home.service.SignIn([&](ServiceStatus) {
    isSignedIn = true;
    // Asked from within an answer, that is, in the middle of an Update.
    home.service.ShowScreen(ServiceScreen::kLeaderboards);
  });
  ASSERT_TRUE(Eventually([&] {
    home.service.Update();
    return isSignedIn;
  }));
  // The Update that gave the answer must not have shown the screen as well.
  EXPECT_THAT(shown, ElementsAre());
  EXPECT_TRUE(Eventually([&] {
    home.service.Update();
    return !shown.empty();
  }));
  EXPECT_THAT(shown, ElementsAre(ServiceScreen::kLeaderboards));
}

// A drive that is slow to answer, here one where another writer holds the folder: the game goes on meanwhile.
TEST_F(GameServiceInAFolder, ABusyFolderHoldsNoCallUp) {
  const int busy = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // An exclusive lock on the folder stands for the other writer; it lasts until the descriptor is
  // closed.
  ASSERT_EQ(flock(busy, LOCK_EX), 0);
  std::vector<ServiceStatus> answers;
  // On a thread of its own, so that a call that blocks shows as a timeout rather than hanging the
  // test.
  auto calls = std::async(std::launch::async, [&] {
    home.service.UnlockAchievement("fox");
    home.service.CommitSavedGame({"savegame"}, "bytes",
                                 [&](ServiceStatus status, auto&) { answers.push_back(status); });
    home.service.Update();
  });
  EXPECT_EQ(calls.wait_for(10s), std::future_status::ready);
  // Unlocks before waiting for the thread, so that even blocked calls can end.
  close(busy);
  calls.wait();
  // Read only after the thread has ended. Its Update ran while the folder was held, so it could
  // have no answer yet.
  EXPECT_THAT(answers, ElementsAre());
  EXPECT_TRUE(Eventually([&] {
    home.service.Update();
    return !answers.empty();
  }));
  EXPECT_THAT(answers, ElementsAre(kSuccess));
  EXPECT_THAT(home.Shown().UnlockedAchievements(), ElementsAre(Pair("fox", calendar.now)));
}

}  // namespace
}  // namespace wc
