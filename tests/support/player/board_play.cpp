/*
 * Builds small boards and stages from pictures, plays moves on a Player and reads the board back
 * as a picture. AwaitBoard and Settle frame each move, so that a swipe is not sent before the
 * board takes it and the next step sees a finished turn. ModelPicture draws the simulator's cells
 * and ShownPicture the blocks on screen; both fill the same emptied board, so their strings can be
 * compared to see whether view and model agree.
 */
#include "support/player/board_play.h"

#include <nlohmann/json.hpp>

#include "board/controller/game_manager.h"
#include "board/input/touch_manager.h"
#include "board/rules/stage/stage_json.h"
#include "board_view/blocks/panel_script.h"
#include "board_view/grid/bg_panel_script.h"
#include "state/hub/data_manager.h"
#include "state/records/saved_game_file.h"
#include "ui/popups/popup_type.h"

namespace wc {
namespace {

constexpr int kMostMoves = 5000;

void PlayToTheEnd(Player& player, bool toWin, const std::function<DRAG_DIRECTION(int move)>& choose) {
  AwaitBoard(player);
  for (int move = 0; move < kMostMoves && !Hub().isGameOver; ++move) PlayMove(player, choose(move));
  // Running out of moves fails as well, with the same message as the wrong ending.
  if (!Hub().isGameOver || Board().alreadyClear != toWin) throw PlayerError(toWin ? "did not win" : "did not lose");
}

BoardState EmptyBoard() {
  // A copy keeps the size and all else of the current board; only blocks and tiles are cleared.
  BoardState board = *Board().currentSimulator;
  std::ranges::fill(board.grid, std::nullopt);
  std::ranges::fill(board.tile, SimTile{});
  return board;
}

// Where a player sees it, whatever the view says of itself.
IntVector CellUnder(const Node& view, const BoardState& board) {
  for (int index = 0; index < std::ssize(board.grid); ++index) {
    // A block sits a little above its cell: one lifted straight up by 0.1 is on it, while a lift
    // of 0.2 or a shift sideways of 0.01 does not match.
    const Vec2 lift = view.WorldPosition() - BackgroundCell(board.PositionOf(index)).node().WorldPosition();
    if (std::abs(lift.x) < 0.001f && lift.y > 0 && lift.y < 0.151f) return board.PositionOf(index);
  }
  return kNowhere;
}

}  // namespace

std::string StageText(std::string_view picture, const StageSketch& sketch) {
  StageData stage = DrawStage(picture, sketch.mission, sketch.side);
  stage.moveLimitArray.fill(sketch.moves);
  stage.creationLimit = sketch.spawns;
  stage.clearScore = sketch.stars[0];
  stage.clearStar2 = sketch.stars[1];
  stage.clearStar3 = sketch.stars[2];
  stage.conditionClears = sketch.goals;
  return WriteStageIndented(stage);
}

std::string EasyStage() { return StageText("2 2", {.moves = 5, .stars = {4, 50'000, 60'000}}); }

std::string HopelessStage() { return StageText(". 2 4", {.moves = 1}); }

AssetChanges::value_type PlainSpawns() {
  nlohmann::json groups;
  const auto tables = PlainSpawnTables();
  for (const CreationLevelGroup& group : tables->table) {
    // Each group keeps just the first row of its table, so none of them may be empty.
    const nlohmann::json row{{"creationTable", group.group.front().creationTable}};
    groups.push_back({{"id", group.id}, {"group", nlohmann::json::array({row})}});
  }
  return {kSpawnTablesKey, nlohmann::json{{"table", groups}}.dump()};
}

GAMESCENE_DATA ClassicGame(std::string_view picture, int side) {
  GAMESCENE_DATA game{.m_Score = 100, .mapSize = MapSizeOf(side)};
  for (const CellData& cell : DrawStage(picture, MapMissionType::Classic, side).stages) {
    game.m_PanelList.push_back({.m_BlockNum = cell.uid,
                                .m_PosX = cell.x,
                                .m_PosY = cell.y,
                                .blockType = cell.blockType,
                                .goldBoxKey = cell.goldboxKey});
  }
  return game;
}

void StartClassic(Player& player, const GAMESCENE_DATA& game) {
  // On disk before the tap, since classic play resumes what it finds there.
  WriteSavedGame(player.device.folders.data, game);
  player.Tap("main_menu/classic");
  AwaitBoard(player);
}

void AwaitBoard(Player& player) {
  player.Until(
      [&] {
        // Back is pressed whenever the item shelf is up, so that the wait does not hang on a popup
        // that nobody answers.
        if (player.Sees(PopupAddress(PopupType::MISSION_STAGE_ITEM_SHELF))) player.Back();
        return Data_Manager::Instance && Touch_Manager::TakesSwipes();
      },
      "the board");
}

void Settle(Player& player) {
  player.Until([] { return Board().IsSettled(); }, "the end of the turn");
}

void PlayMove(Player& player, DRAG_DIRECTION direction) {
  AwaitBoard(player);
  player.Swipe(direction);
  Settle(player);
}

void WinStage(Player& player) {
  PlayToTheEnd(player, true, [](int) {
    Board().currentSimulator->saveall();
    return Board().currentSimulator->GetDirectionFromStageAI();
  });
}

void LoseGame(Player& player) {
  using enum DRAG_DIRECTION;
  // Left, down, right, up and again, without a look at the board.
  PlayToTheEnd(player, false, [](int move) { return std::array{LEFT, DOWN, RIGHT, UP}[move % 4]; });
}

std::string ModelPicture() {
  BoardState board = EmptyBoard();
  for (const std::optional<SimCell>& cell : Board().currentSimulator->grid) {
    // Blocks about to be destroyed are left out.
    if (cell && !cell->willbedestroy) board.grid[board.IndexOf(cell->position)] = cell;
  }
  return PictureOf(board);
}

std::string ShownPicture() {
  BoardState board = EmptyBoard();
  for (const Ref<Panel_Script>& view : Board().panelList) {
    // A view scaled to zero width cannot be seen, even if its node counts as shown.
    if (!view->node().IsShown() || view->node().scale.x == 0) continue;
    const IntVector at = CellUnder(view->node(), board);
    // Returned in place of a picture, so that a comparison with the model fails with a readable
    // reason.
    if (at == kNowhere) return "a block between cells";
    if (board.getCellContent(at)) return "two blocks on one cell";
    SimCell& cell = board.grid[board.IndexOf(at)].emplace(at, view->m_BlockNum);
    cell.blockType = view->cellType;
    cell.attrType1 = view->attrType1;
    cell.attrType2 = view->attrType2;
    cell.attrType3 = view->attrType3;
    cell.attrValue1 = view->timeBombCount;
    cell.goldboxkey = view->goldBoxKey;
  }
  return PictureOf(board);
}

}  // namespace wc
