#include <gtest/gtest.h>

#include "game/tools/designer.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

// The profile's theme is Normal, whose stage 1 is smaller and has no stone.
void PlayHardWithAStone(Designer& designer) {
  designer.Pick("workingFolder", "Hard");
  designer.Tap("tool/Stone");
  designer.Tap("cell/4,4");
  designer.Tap("playBtn");
  designer.Tap("savePopup/save");
  designer.Until("hud");
  AwaitBoard(designer);
}

bool PlaysTheEditedStage() { return Hub().m_StageData.Width() == 5 && ShownPicture().find('S') != std::string::npos; }

void LeaveByPause(Designer& designer, const std::string& button) {
  designer.Tap("hud/pause");
  designer.Tap("pause_popup/" + button);
  designer.UntilGone("hud");
}

TEST(EditorPlay, PlaysTheFileOnTheBoardUntilThePlayerLeavesIt) {
  Designer designer;
  PlayHardWithAStone(designer);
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
  EXPECT_EQ(Hub().m_StageData.Width(), 4);

  LeaveByPause(designer, "home");
  designer.Until("stage_list");
  designer.Back();
  designer.Tap("main_menu/editor");
  designer.Until("cell/4,4");
}

TEST(EditorPlay, TheNextStageIsTheThemesOwn) {
  Designer designer;
  PlayHardWithAStone(designer);
  Buttons().Button_Next();
  designer.UntilGone("hud");
  designer.Until("hud");
  EXPECT_EQ(Hub().m_StageData.stages, designer.Saved("Normal/2.json").stages);
}

}  // namespace
}  // namespace wc
