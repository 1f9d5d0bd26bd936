#pragma once

#include <vector>

#include "board_view/grid/bg_panel_script.h"
#include "state/hub/init.h"

namespace wc {

// The grid of background cells and walls, fitted to the board's frame. Lengths are in world units.
class BGPanel_Manager : public Component, public IInit {
 public:
  // Set by the layout.
  Ref<Node> m_BGRoot;
  Ref<Node> m_BoardCenter;  // the board's frame on the canvas; swipes begin inside its `WorldRect()`

  std::vector<std::vector<Ref<BGPanel_Script>>> m_BG_List;  // [x][y], from the bottom left
  float startX = 0;                                         // the centre of cell (0, 0)
  float startY = 0;
  float spaceX = 1.21f;  // between the cells' centres; scaled by `Init`
  float spaceY = 1.62f;
  float boardWidth = 0;  // before scaling
  float boardHeight = 0;

  // Builds the grid of the hub's stage, or of the chosen classic size, and scales the blocks' root to match.
  void Init() override;

  BGPanel_Script& CellAt(int x, int y) const { return *m_BG_List[x][y]; }
  Vec2 CellPosition(int x, int y) const { return CellAt(x, y).node().WorldPosition(); }

 private:
  void FitToFrame(int side);
  void MakeCells(int side);
  void MakeWalls(int side);
  void MarkTiles();
  Node& Place(std::string name, const Template& build, Vec2 gridPosition);
};

// Adds the manager, the board's frame and all that lies behind the cells.
void BuildBoardGrid(Node& gameScene);

}  // namespace wc
