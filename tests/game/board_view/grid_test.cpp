/*
 * Checks the board's background: where cells and walls lie, what flags and floors show, and which
 * scenery and colours a game gets. The grid and the button manager are reached through globals
 * that belong to the running player's game, and positions are compared in world space.
 */
#include <gmock/gmock.h>

#include "board_view/effects/block_create_manager.h"
#include "board_view/grid/bg_panel_manager.h"
#include "engine/draw/image.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

BGPanel_Manager& Grid() { return *Hub().m_BGPanel_Manager; }

// Compares with a small tolerance, since the places come out of float scaling and averaging.
void ExpectAt(Vec2 place, Vec2 expected) {
  EXPECT_NEAR(place.x, expected.x, 1e-4);
  EXPECT_NEAR(place.y, expected.y, 1e-4);
}

TEST(BoardGrid, EverySizeIsCentredWithinItsBackdropAndTheFrame) {
  for (int side = kMinBoardSide; side <= kMaxBoardSide; ++side) {
    SCOPED_TRACE(side);
    Player player({.stage = StageText("2", {.side = side})});
    const Rect frame = Grid().m_BoardCenter->WorldRect(), backdrop = Buttons().m_BG1->node().WorldRect();
    // Spans the whole grid from the lower corner of the first cell to the upper corner of the last
    // one, so its centre is the centre of the board.
    const Rect cells{Grid().CellAt(0, 0).node().WorldRect().min,
                     Grid().CellAt(side - 1, side - 1).node().WorldRect().max};
    ExpectAt(cells.Center(), frame.Center());
    EXPECT_TRUE(backdrop.Contains(cells.max) && frame.Contains(backdrop.max));
    // Blocks shrink from side 5 on: 4 / 5 = 0.8, and 0.5 on side 8. Side 3 stays at 1 and is not
    // enlarged to 4 / 3.
    EXPECT_NEAR(BlockCreate_Manager::m_Root->scale.x, side == 3 ? 1 : 4. / side, 1e-4);
  }
}

TEST(BoardGrid, ShowsWallsFlagsAndFloors) {
  Player player({.stage = StageText("2= .^64 / 2| ._2")});
  // A wall lies halfway between the two cells it parts. The "|" stands to the right of its cell,
  // the "=" below its cell.
  ExpectAt(Grid().m_BGRoot->Find("0_1")->WorldPosition(),
           (Grid().CellPosition(0, 0) + Grid().CellPosition(1, 0)) / 2.f);
  ExpectAt(Grid().m_BGRoot->Find("1_7")->WorldPosition(),
           (Grid().CellPosition(0, 0) + Grid().CellPosition(0, 1)) / 2.f);
  // Sixteen cells of the 4 by 4 board plus the two walls, so nothing else may be added to this
  // root.
  EXPECT_EQ(Grid().m_BGRoot->children().size(), 16 + 2);
  EXPECT_EQ(player.TextOf("cell_1_1"), "64");
  EXPECT_EQ(player.TextOf("cell_1_0"), "");

  for (int level : {2, 1, 0}) {
    // Level 2 comes from the stage itself, the lower ones are set by hand. A floor shows just the
    // picture of its current level, and none at 0.
    if (level < 2) Grid().CellAt(1, 0).SetFloor(level);
    EXPECT_EQ(player.Sees("cell_1_0/art/floors/floor-2"), level == 2);
    EXPECT_EQ(player.Sees("cell_1_0/art/floors/floor-1"), level == 1);
  }
}

TEST(BoardGrid, SceneryAndColoursFollowSetModeAndTheme) {
  const struct {
    GameMode mode;
    int theme, set;
    const char* picture;
    int pieces;
    bool isWarm;
  } kCases[]{
      {GameMode::Classic, 2, 10, "play/play_bg11.jpg", 3, false},
      {GameMode::Classic, 1, 7, "play/Hard/BG08.jpg", 1, false},
      {GameMode::Classic, 2, 7, "play/Jungle/BG03.png", 1, false},
      {GameMode::Stage, 0, 4, "play/play_bg5.jpg", 3, false},
      {GameMode::Stage, 0, 5, "play/Hard/BG06.jpg", 1, false},
      {GameMode::Stage, 1, 0, "play/Hard/BG01.jpg", 1, true},
      {GameMode::Stage, 2, 10, "play/Jungle/BG01.png", 1, true},
      {GameMode::Classic, 0, -3, "play/play_bg1.jpg", 3, false},
  };
  Player player;
  Button_Manager& board = Buttons();
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.picture);
    MainSceneScript::mode = each.mode;
    Profile().SetCurrentTheme(each.theme);
    board.ChangeBG(each.set);
    board.SetPanelColor();
    std::vector<std::string> shown;
    for (const auto& image :
         {board.m_BG_Left, board.m_BG_Center, board.m_BG_Right, board.m_BG_Hard, board.m_BG_Jungle}) {
      if (image->IsEnabled()) shown.emplace_back(image->sprite.Name());
    }
    // The expected list repeats one picture as often as there are pieces, so a leftover image from
    // the previous case fails the check too.
    EXPECT_EQ(shown, std::vector<std::string>(each.pieces, each.picture));
    EXPECT_EQ(board.m_BG1->color, each.isWarm ? Rgb(65, 55, 51) : Rgb(70, 77, 94));
  }
}

}  // namespace
}  // namespace wc
