/*
 * Plays the tutorials through a scripted player, who does what each page asks, and checks the
 * board, the hub and the profile afterwards. The helpers build on each other: AwaitPage clears the
 * goal card and waits for a page, Obey answers that page, and ObeyUntilPage repeats this up to a
 * given page or, with -1, to the end of the tutorial. The stages are either the shipped ones or a
 * small picture to which Naming attaches a tutorial by name. The page, the board and the profile
 * are global state that belongs to the running game, so the helpers read them afresh and a test
 * needs a living Player.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "board/controller/game_manager.h"
#include "board_view/grid/bg_panel_script.h"
#include "engine/device.h"
#include "platform/files.h"
#include "state/hub/data_manager.h"
#include "support/common/project_paths.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"
#include "ui/messages/basic_popup.h"
#include "ui/popups/popup_helper.h"
#include "ui/tutorial/ui_tutorial.h"

namespace wc {
namespace {

using enum DRAG_DIRECTION;
using testing::IsEmpty;

const Simulator& Model() { return *Board().currentSimulator; }
// The index of the open page from 0, or -1 when no tutorial runs.
int Page() { return UITutorial::currentTutorial ? UITutorial::currentTutorial->curTutorial : -1; }
// False for an empty cell, so a lesson whose piece is gone fails its check instead of reading
// through null.
bool Holds(int x, int y, int value) { return Board().GetCell(x, y) && Board().GetCell(x, y)->uid == value; }

// Stages are counted from 1 here but from 0 in their keys: stage 1 is read from StageKey(0, 0). A
// file that is not there throws.
std::string ShippedStage(int number) { return ReadFile(SourcePath("assets") / StageKey(0, number - 1)).value(); }

// The default picture has two 8s with a 128 between them, which suits both the hammer lesson and
// the plain swipe lesson.
std::string Naming(const char* tutorial, std::string_view picture = "8 128 8 . / . . . . / . . . . / 2 . . 2") {
  auto stage = nlohmann::json::parse(StageText(picture));
  stage["tutorialPrefabName"] = tutorial;
  return stage.dump();
}

// Taps beside the board, where no page has a zone.
void TapAside(Player& player) { player.TapAt({10, 640}); }

void AwaitPage(Player& player) {
  // The condition also acts: it is asked again and again, and sends the goal card away whenever it
  // finds it in front of the page.
  const auto isShown = [&] {
    if (player.Sees("goal_card_shelf")) player.Back();
    return !Data_Manager::isSceneLoading && player.Sees("tutorial/page");
  };
  player.Until(isShown, "a page");
  // Gives the page time to settle before input is sent to it.
  player.Wait(0.6f);
}

// Does what the open page asks for.
void Obey(Player& player) {
  AwaitPage(player);
  EXPECT_THAT(FindFlaws(), IsEmpty());
  // Read before any input, because the input may close the page or turn to the next one.
  const TutorialEnum kind = UITutorial::currentTutorial->OpenPage().tType;
  if (kind == TutorialEnum::TOUCH_TOUCHZONE) return player.Tap("tutorial/zone");
  if (!IsSwipe(kind)) return TapAside(player);
  const int moves = Model().moveCount;
  // The cast needs the swipe kinds of TutorialEnum to have the same values as their directions.
  player.Swipe(static_cast<DRAG_DIRECTION>(kind));
  EXPECT_EQ(Model().moveCount, moves + 1) << "the hand showed a swipe that moves nothing";
}

// Obeys pages until the given one is open. A page may take more than one step, so steps are not
// pages.
void ObeyUntilPage(Player& player, int page) {
  AwaitPage(player);
  for (int steps = 0; Page() != page; ++steps) {
    // Ends a tutorial that does not advance. The assertion leaves only this helper; the calling
    // test goes on.
    ASSERT_LT(steps, 20) << "stuck on page " << Page();
    Obey(player);
  }
}

void ObeyAll(Player& player) { ObeyUntilPage(player, -1); }

void ExpectFreeSwipes(Player& player) {
  const int moves = Model().moveCount;
  // Three directions, because a single one may move nothing on some boards; at least one of them
  // has to count as a move.
  for (DRAG_DIRECTION direction : {RIGHT, DOWN, LEFT}) player.Swipe(direction);
  EXPECT_GT(Model().moveCount, moves);
}

void NewClassicGame(Player& player) {
  player.Tap("main_menu/classic");
  player.Tap("4x4");
  player.Until([] { return !Data_Manager::isSceneLoading && FindVisible("hud"); }, "the game");
}

// The count is written to the settings before the game starts, as if that many classic games had
// been played.
PlayerOptions AfterClassicGames(int count) {
  return {.tutorials = true, .prepare = [count] { Settings().SetInt("ClassicPlayTime", count); }};
}

TEST(Tutorial, EveryStageLessonComesTrueOnItsBoard) {
  // What has to be true on the board once a lesson has been obeyed to its end, by the tutorial's
  // name in the stage file.
  const std::map<std::string, bool (*)()> outcomes{
      {"tutorial_stage", [] { return Holds(0, 3, 8); }},
      {"tutorial_score", [] { return Model().comboCount == 2; }},
      {"tutorial_hammer", [] { return Model().fruitClearCount == 2; }},
      {"tutorial_fruit", [] { return Model().fruitClearCount == 1; }},
      {"tutorial_flag", [] { return Model().flagClearCount == 1; }},
      {"tutorial_tile", [] { return Model().tileClearCount == 1; }},
      {"tutorial_bush", [] { return Model().bushClearCount == 1; }},
      {"tutorial_stone", [] { return Holds(3, 3, 8) && Holds(1, 2, 8); }},
      {"tutorial_wood", [] { return Holds(1, 3, 8) && Holds(3, 3, 8); }},
      {"tutorial_wall", [] { return Holds(1, 2, 8) && Holds(1, 0, 8); }},
      {"tutorial_vine", [] { return Holds(2, 2, 16) && !Board().GetCell(2, 2)->isVine(); }},
      {"tutorial_leaves", [] { return !Board().GetCell(0, 3)->isLeaf() && Board().GetCell(1, 3)->isLeaf(); }},
      {"tutorial_bomb", [] { return Model().highNumber < 256; }},
      {"tutorial_reverse", [] { return Model().targetNumberClear[4] == 1; }},
      {"tutorial_timebomb", [] { return Holds(3, 3, 16) && Board().GetCell(3, 1)->attrValue1 > 0; }},
  };
  std::set<std::string> met;
  // Goes through the shipped stages in order and stops at the first number without a file, so a
  // gap would hide the stages behind it.
  for (int number = 1; std::filesystem::exists(SourcePath("assets") / StageKey(0, number - 1)); ++number) {
    const std::string name = nlohmann::json::parse(ShippedStage(number)).value("tutorialPrefabName", "");
    if (name.empty()) continue;
    SCOPED_TRACE(name);
    met.insert(name);
    Player player({.seed = static_cast<std::uint64_t>(number), .tutorials = true, .stage = ShippedStage(number)});
    ObeyAll(player);
    // A tutorial that has no entry in the table makes at() throw, which fails the test.
    EXPECT_TRUE(outcomes.at(name)()) << ModelPicture();
    EXPECT_FALSE(Board().IsDecided());
    ExpectFreeSwipes(player);
  }
  // The other direction: an entry whose tutorial no stage names any more is noticed here.
  EXPECT_EQ(met.size(), outcomes.size());
}

TEST(Tutorial, EachKindOfPageTakesOnlyItsOwnInput) {
  Player player({.tutorials = true, .stage = Naming("tutorial_stage")});
  EXPECT_EQ(Page(), -1) << "the goal card comes first";
  AwaitPage(player);
  // Neither losing the focus nor asking for the pause popup may put a popup over an open page.
  player.LoseFocus();
  Buttons().PopupOpen(PopupType::PAUSE);
  EXPECT_THAT(PopupHelper::popupStack, IsEmpty());

  player.Swipe(LEFT);  // to a story its press is a tap, and no more
  // The press has only moved the story on to its next text; the page is still the first, and the
  // tap below turns it.
  EXPECT_TRUE(player.Sees(Phrase("TUTORIAL_STAGE_2")));
  EXPECT_EQ(Page(), 0);
  TapAside(player);
  EXPECT_EQ(Page(), 1);

  TapAside(player);
  // The page asks for a swipe to the left, so the tap and the other three directions must neither
  // turn it nor move the board.
  for (DRAG_DIRECTION wrong : {RIGHT, UP, DOWN}) player.Swipe(wrong);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Model().moveCount, 0);
  player.Swipe(LEFT);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(Model().moveCount, 1);
}

TEST(Tutorial, TheHammerIsLentOnEveryVisit) {
  // The lesson must end with the number of hammers it began with, both for a player who has none
  // and for one who has two.
  for (const int owned : {0, 2}) {
    Player player({.tutorials = true, .stage = Naming("tutorial_hammer")});
    while (Profile().GetItemCount(ItemType::HAMMER) > 0) Profile().UseItem(ItemType::HAMMER);
    Profile().AddItem(ItemType::HAMMER, owned);
    for (int visit = 0; visit < 2; ++visit) {
      // The second visit is a retry within the same game, so anything the first one left behind
      // would show.
      if (visit > 0) Buttons().Button_RetryFromGame();
      ObeyUntilPage(player, 2);
      AwaitPage(player);
      player.TapAt(Player::PointAt(BackgroundCell({0, 3}).node().WorldPosition()));
      EXPECT_EQ(Page(), 2) << "a tap outside the zone";
      ObeyUntilPage(player, 4);
      // Longer than the hammer needs to come to rest, so that only the open page can still be
      // holding the board.
      player.Wait(2);
      EXPECT_TRUE(Hub().cannotMove) << "the hammer's rest has ended under a page that waits for a tap";
      ObeyAll(player);
      // The 16 is made of the picture's two 8s, which can meet only once the 128 between them is
      // gone.
      EXPECT_TRUE(Holds(0, 3, 16));
      EXPECT_EQ(Profile().GetItemCount(ItemType::HAMMER), owned);
    }
  }
}

TEST(Tutorial, SkipAndBackEndAnyPageAndTakeTheHammerBack) {
  for (int page = 0; page < 4; ++page) {
    Player player({.tutorials = true, .stage = Naming("tutorial_hammer")});
    ObeyUntilPage(player, page);
    // Pages 0 and 2 are left with Back, pages 1 and 3 with the skip button.
    page % 2 ? player.Tap("tutorial/skip") : player.Back();
    EXPECT_EQ(Page(), -1);
    EXPECT_FALSE(Buttons().item_hammer_waiting);
    EXPECT_THAT(PopupHelper::popupStack, IsEmpty());
    ExpectFreeSwipes(player);
  }
}

TEST(Tutorial, ItGivesWayToAPopupAndToTheEndOfTheGame) {
  Player player({.tutorials = true, .stage = Naming("tutorial_stage")});
  ObeyUntilPage(player, 1);
  OpenMessage("news");
  player.Tap("ok");
  // Page 1 is still there after the message and takes its swipe as before.
  Obey(player);
  EXPECT_EQ(Page(), 2);

  // With a target of 0 the next move wins. It is made on the board directly, so that the page's
  // own input rules play no part.
  Board().currentSimulator->targetScore1 = 0;
  Board().MovePanel(RIGHT);
  player.Until([] { return Hub().isGameOver; });
  player.Step();
  EXPECT_EQ(Page(), -1);
}

TEST(Tutorial, AWrongNameOrBoardDoesNoHarm) {
  for (const char* name : {"tutorial_nonsense", "New_UI"}) {
    // Capturing has to begin before the player exists, since the message is written while the
    // stage loads.
    testing::internal::CaptureStderr();
    Player player({.tutorials = true, .stage = Naming(name)});
    AwaitBoard(player);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(name));
    EXPECT_EQ(Page(), -1);
  }
  // The name is right but the board is not the lesson's own: it must still reach page 3, with no
  // hammer left waiting.
  Player player({.tutorials = true, .stage = Naming("tutorial_hammer", "2 . . . / . . . . / . . . . / . . . 4")});
  ObeyUntilPage(player, 3);
  EXPECT_FALSE(Buttons().item_hammer_waiting);
}

TEST(Tutorial, OnlyTheFirstThemeHasThem) {
  Player player({.tutorials = true, .stage = Naming("tutorial_stage")});
  AwaitPage(player);
  // Ends the tutorial that is open, so that the check below can only find a new one.
  player.Back();
  Profile().SetCurrentTheme(1);
  EXPECT_FALSE(Hub().CheckTutorial());
  EXPECT_EQ(Page(), -1);
}

TEST(Tutorial, ANewPlayerIsLedThroughTheFirstClassicGameWhateverTheBoard) {
  // The seed decides the board, so the two moves of the lesson have to work on six different ones.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Player player({.seed = seed, .tutorials = true});
    NewClassicGame(player);
    ObeyAll(player);
    EXPECT_EQ(Model().moveCount, 2);
    ExpectFreeSwipes(player);
  }
}

TEST(Tutorial, TheSnapshotLessonFillsTheFirstSlotUnlessItIsTaken) {
  for (const bool isTaken : {false, true}) {
    Player player(AfterClassicGames(2));
    // Differs from what the game plays, so an overwritten slot would show.
    const MyBGMSlotData own{.musicSet = 4, .bgmData = LayerCounts{7}};
    if (isTaken) Profile().slots[0] = own;
    NewClassicGame(player);
    ObeyAll(player);
    // Read after the lesson, and compared with the slot that the lesson filled during it.
    const MyBGMSlotData playing{static_cast<int>(Hub().m_Current_Sound_Set), Hub().Cell_Count};
    EXPECT_EQ(Profile().slots[0], isTaken ? own : playing);
    EXPECT_EQ(Hub().state, MENU_STATE::NONE);
    ExpectFreeSwipes(player);
  }
}

TEST(Tutorial, OtherNewGamesOfferTheSongsOnceADayAndResumedOnesDoNotCount) {
  Player player(AfterClassicGames(10));
  // Days that pass before a game, and whether it offers the songs: the first game does, a second
  // on the same day does not, and one a day later does again.
  for (const auto& [days, isOffered] : {std::pair{0, true}, {0, false}, {1, true}}) {
    player.PassDays(days);
    NewClassicGame(player);
    EXPECT_EQ(Hub().state == MENU_STATE::BEAT_SELECT, isOffered);
    player.CrashAndRestart();
  }
  player.PassDays(1);
  StartClassic(player, "2 2 . 4");
  // 10 games from the settings and 3 new ones in the loop make 13; the resumed game adds none,
  // though a day has passed.
  EXPECT_EQ(Settings().GetInt("ClassicPlayTime"), 13);
}

}  // namespace
}  // namespace wc
