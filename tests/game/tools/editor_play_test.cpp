/*
 * Goes back and forth between the level editor and the game and checks which stage is played and
 * what the profile keeps. The editor can play a file from a folder other than the profile's theme,
 * and such a run must follow the edited file without touching the player's progress. The tests
 * tell the boards apart by size: the edited Hard stage is 5 wide and has a stone, the theme's own
 * stage is 4 wide.
 */
#include <gtest/gtest.h>

#include "game/results/results.h"
#include "game/tools/designer.h"
#include "platform/files.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

// The profile's theme is Normal, whose stage 1 is smaller and has no stone.
void PlayHardWithAStone(Designer& designer) {
  designer.Pick("workingFolder", "Hard");
  designer.Tap("tool/Stone");
  // The last corner of the 5 by 5 board; a 4 by 4 board has no such cell, so later tests use it to
  // recognise Hard.
  designer.Tap("cell/4,4");
  designer.Tap("playBtn");
  // The stone is not saved yet, so playing first asks whether to save the stage.
  designer.Tap("savePopup/save");
  designer.Until("hud");
  AwaitBoard(designer);
}

bool PlaysTheEditedStage() { return Hub().m_StageData.Width() == 5 && ShownPicture().find('S') != std::string::npos; }

// Waits until the old board's display is gone; otherwise a later wait for "hud" could be met by
// the board just left.
void LeaveByPause(Designer& designer, const std::string& button) {
  designer.Tap("hud/pause");
  designer.Tap("pause_popup/" + button);
  designer.UntilGone("hud");
}

TEST(EditorPlay, PlaysTheFileOnTheBoardUntilThePlayerLeavesIt) {
  Designer designer;
  PlayHardWithAStone(designer);
  // The game is played in an upright window.
  EXPECT_LT(designer.device.window.PixelSize().x, designer.device.window.PixelSize().y);
  EXPECT_TRUE(PlaysTheEditedStage());

  LeaveByPause(designer, "retry");
  designer.Until("hud");
  AwaitBoard(designer);
  EXPECT_TRUE(PlaysTheEditedStage());

  LeaveByPause(designer, "home");
  designer.Until("stage_list");
  designer.Back();
  designer.Tap("main_menu/play");
  designer.Until("hud");
  AwaitBoard(designer);
  // Play in the main menu goes back to the theme's own stage once the edited one has been left for
  // home.
  EXPECT_EQ(Hub().m_StageData.Width(), 4);

  LeaveByPause(designer, "home");
  designer.Until("stage_list");
  designer.Back();
  designer.Tap("main_menu/editor");
  designer.Until("cell/4,4");
}

TEST(EditorPlay, OnlyAStageOfTheCurrentThemeIsBookedInTheProfile) {
  const struct {
    std::string folder, number;
    bool isBooked;
  } kPlays[]{{"Normal", "1", true}, {"Hard", "1", false}, {"Normal", "9000", false}};
  for (const auto& play : kPlays) {
    SCOPED_TRACE(play.folder + play.number);
    Designer designer;
    // Stage 9000 lies in the theme's folder but is still not booked, so the folder alone does not
    // decide.
    WriteFileSafely(designer.File("Normal/9000.json"), RatedStage());
    const int gold = Profile().Coin();
    designer.Pick("workingFolder", play.folder);
    designer.Type("levelSelectField", play.number);
    designer.Chord({Key::kEnter});
    designer.Tap("playBtn");
    designer.Until("hud");
    ShowResult(designer, 300);
    AwaitStars(designer);
    // The result looks the same to the player in each case; only the bookkeeping below differs.
    EXPECT_TRUE(designer.Sees("star_1/star"));
    EXPECT_EQ(Profile().scoreList.size(), play.isBooked);
    // Counts from zero, so stage 1 is 0, and -1 means that none was opened.
    EXPECT_EQ(Profile().lastOpenLevel, play.isBooked ? 0 : -1);
    EXPECT_EQ(Profile().totalStar > 0, play.isBooked);
    EXPECT_EQ(Profile().Coin() > gold, play.isBooked);
  }
}

TEST(EditorPlay, TheNextStageIsTheThemesOwn) {
  Designer designer;
  PlayHardWithAStone(designer);
  Buttons().Button_Next();
  // The edited board has to go first, or the wait for the next one would end at once.
  designer.UntilGone("hud");
  designer.Until("hud");
  EXPECT_EQ(Hub().m_StageData.stages, designer.Saved("Normal/2.json").stages);
}

TEST(EditorPlay, AProfileDeletedInTheEditorIsNotBroughtBack) {
  Designer designer({.designer = true});
  // Meant to differ from the starting gold, so that an old profile coming back would be noticed.
  Profile().SetCoin(5000);
  designer.Tap("main_menu/editor");
  designer.Tap("more");
  designer.Tap("deleteProfile");
  designer.Tap("removePlayerData");
  designer.Tap("playBtn");
  designer.Until("hud");
  AwaitBoard(designer);
  const int startingGold = GameData().GetDictionary()["GOLD_START"];
  EXPECT_EQ(Profile().Coin(), startingGold);
  LeaveByPause(designer, "home");
  // A restart would reveal the old profile if anything had written it to disk again.
  designer.Restart();
  EXPECT_EQ(Profile().Coin(), startingGold);
}

TEST(EditorPlay, TheMainMenuLeadsBackToTheEditorThatWasOpen) {
  Designer designer({.editor = true});
  PlayHardWithAStone(designer);
  LeaveByPause(designer, "home");
  designer.Until("stage_list");
  designer.Back();
  designer.Tap("main_menu/editor");
  // This cell exists only on the larger board, so the editor has come back to Hard and not to the
  // theme's folder.
  designer.Until("cell/4,4");
}

}  // namespace
}  // namespace wc
