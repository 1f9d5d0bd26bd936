/*
 * Lays out the square board at the start of a game: it fits the backdrop and grid to the frame,
 * places cells and walls, then marks the cells that the stage data names. The order in Init
 * matters. FitToFrame sets the start point and spacing that Place reads, and MarkTiles looks up
 * cells that MakeCells has stored.
 */
#include "board_view/grid/bg_panel_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "board_view/effects/block_create_manager.h"
#include "engine/draw/image.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr float kFullFrameHeight = 787.0952f;  // holds a 4 by 4 board at its own size
constexpr float kFullSizeSide = 4;
constexpr Vec2 kRimDrop{0, -0.0376948f};

void PlaceBackdrop(Node& backdrop, Vec2 centre, float factor) {
  backdrop.scale *= factor;
  backdrop.SetWorldPosition(centre);
}

}  // namespace

void BGPanel_Manager::Init() {
  const int side = IsStageGame() ? Hub().m_StageData.mapSizeX : SideOf(Data_Manager::selectedMapsize);
  FitToFrame(side);
  MakeCells(side);
  MakeWalls(side);
  MarkTiles();
}

void BGPanel_Manager::FitToFrame(int side) {
  const bool isSmallest = side == kMinBoardSide;
  const Vec2 centre = m_BoardCenter->WorldPosition();
  // A frame lower than kFullFrameHeight shrinks the board in proportion, and a higher one does not
  // enlarge it. The smallest board skips this and keeps its cells at full size, so its backdrop
  // shrinks by the side instead: a side of 3 would give 0.75.
  const float frameFactor =
      isSmallest ? 1 : std::clamp(m_BoardCenter->LocalRect().Size().y / kFullFrameHeight, 0.f, 1.f);
  const float backdropFactor = isSmallest ? side / kFullSizeSide : frameFactor;
  PlaceBackdrop(Buttons().m_BG1->node(), centre, backdropFactor);
  PlaceBackdrop(Buttons().m_BG2->node(), centre + kRimDrop, backdropFactor);

  // Boards of up to 4 cells a side keep their cell size. A side of 5 gives 4 / 5 = 0.8, times the
  // frame's factor, so larger boards fill the same space with smaller cells.
  const float scale = frameFactor * std::min(kFullSizeSide / side, 1.f);
  boardWidth = spaceX * side;
  boardHeight = spaceY * side;
  // This is the centre of the first cell, not the board's edge. With a spacing of 1.5 and a side
  // of 4 the board is 6 wide, and the first cell lies (1.5 - 6) / 2 = -2.25 from the centre,
  // before scaling.
  startX = centre.x + scale * (spaceX - boardWidth) / 2;
  startY = centre.y + scale * (spaceY - boardHeight) / 2;
  m_BGRoot->scale = BlockCreate_Manager::m_Root->scale = Vec2(scale);
  // The spacing is scaled last because the lines above need it unscaled and apply `scale`
  // themselves.
  spaceX *= scale;
  spaceY *= scale;
}

Node& BGPanel_Manager::Place(std::string name, const Template& build, Vec2 gridPosition) {
  Node& piece = m_BGRoot->Instantiate(std::move(name), build);
  // The start point and spacing already include the board's scale, so the place is set in the
  // world; as a local position it would be scaled again by the root.
  piece.SetWorldPosition(m_BGRoot->WorldPosition() + Vec2{startX, startY} + Vec2{spaceX, spaceY} * gridPosition);
  return piece;
}

// The outer index is the column, so a cell is found as m_BG_List[x][y].
void BGPanel_Manager::MakeCells(int side) {
  m_BG_List.assign(side, {});
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) {
      auto& cell = *Place(fmt::format("cell_{}_{}", x, y), BuildBoardCell, Vec2(x, y)).Get<BGPanel_Script>();
      cell.x = x;
      cell.y = y;
      m_BG_List[x].push_back(cell);
    }
  }
}

void BGPanel_Manager::MakeWalls(int side) {
  const StageData& stage = Hub().m_StageData;
  // A wall stands halfway between the two cells it parts: from (2, 1) toward (3, 1) it is placed
  // at (2.5, 1).
  const auto makeWall = [&](int x, int y, int dx, int dy, const Template& build) {
    if (!stage.CheckBricks(x, y, dx, dy)) return;
    Place(fmt::format("{}_{}", y, stage.BrickIndex(x, y, dx, dy)), build, {x + dx * 0.5f, y + dy * 0.5f});
  };
  // Each edge between neighbours is asked for once, and the outer rim never. A side of 4 gives 12
  // upright and 12 lying places.
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side - 1; ++x) makeWall(x, y, 1, 0, BuildUprightWall);
  }
  for (int y = 1; y < side; ++y) {
    for (int x = 0; x < side; ++x) makeWall(x, y, 0, -1, BuildLyingWall);
  }
}

void BGPanel_Manager::MarkTiles() {
  for (const TileData& tile : Hub().m_StageData.tiles) {
    BGPanel_Script& cell = CellAt(tile.x, tile.y);
    // Zero is a valid target, so a negative number stands for no flag, whereas a floor of 0 means
    // no tiles.
    if (tile.targetBlock >= 0) cell.SetTargetNum(tile.targetBlock);
    if (tile.floor > 0) {
      cell.SetFloorType(tile.floor);
      cell.SetFloor(tile.floor);
    }
  }
}

}  // namespace wc
