/*
 * Builds the templates of the board's cells and walls. Each root stays in world units and holds a
 * lifted child, scaled so that its pictures can be laid out in canvas units. The parts of a cell
 * that change in play are stored in its BGPanel_Script. Number signs and walls move to the block
 * layer, where their order places them among the blocks.
 */
#include "board/rules/stage/stage_data.h"
#include "board_view/blocks/block_art.h"
#include "board_view/grid/bg_panel_script.h"
#include "engine/draw/camera.h"
#include "ui/kit/layers.h"
#include "ui/kit/pieces.h"

namespace wc {
namespace {

constexpr Vec2 kLift{0, 16};  // from a cell's centre to the origin of the board's pictures
constexpr Vec2 kCellSize{133, 178};

// The lift is converted by hand because the child's position is measured in the unscaled root, not
// in its own canvas units.
Node& ArtOf(Node& root) {
  Node& art = root.AddChild("art", kLift * kWorldPerCanvas);
  art.scale = Vec2(kWorldPerCanvas);
  return art;
}

void DrawOverAnimals(Node& node, BlockOrder order) {
  node.layer = kBlockLayer;
  node.order = order;
}

// Tiles are added from level 1 up, so set[0] is the first level. The pips are children of their
// tile and go wherever it goes.
FloorSet AddFloors(Node& parent, int startingLevel) {
  FloorSet floors;
  for (int level = 1; level <= startingLevel; ++level) {
    Node& tile = Picture(parent, fmt::format("board/floor-{}", level)).node();
    DrawOverAnimals(Picture(tile, fmt::format("board/floor-pips-{}", level)).node(), kCellSignOrder);
    floors.set.push_back(tile);
  }
  return floors;
}

void AddFlag(Node& art, BGPanel_Script& cell) {
  Node& flag = Picture(art, "board/flag").node();
  Node& pennant = Picture(flag, "board/flag-pennant").node();
  DrawOverAnimals(pennant, kCellSignOrder);
  cell.targetNum = Label(pennant, StyleOn(Hue::kRed, 32), {-21, 52}, {62, 0});
  // The flag is the parent of pennant and number, so this one node shows or hides all three. It
  // starts hidden.
  cell.targetNumGo = flag;
  flag.SetActive(false);
}

}  // namespace

void BuildBoardCell(Node& root) {
  auto& cell = root.Add<BGPanel_Script>();
  root.size = kCellSize * kWorldPerCanvas;
  Node& art = ArtOf(root);
  cell.thisSpriteRenderer = Picture(art, "board/cell");
  Node& floors = art.AddChild("floors");
  // Makes one set for each starting level, so floorType[n - 1] holds n tiles. A cell that can
  // start at 3 levels carries 1 + 2 + 3 = 6 tiles.
  for (int level = 1; level <= kMaxFloor; ++level) cell.floorType.push_back(AddFloors(floors, level));
  AddFlag(art, cell);
  cell.fruitPos = art.AddChild("fruit_anchor", kBadgePlace);
  cell.dynamitePosition = art.AddChild("dynamite_anchor", kBadgePlace);
}

void BuildUprightWall(Node& root) { DrawOverAnimals(Picture(ArtOf(root), "board/wall-upright").node(), kWallOrder); }

void BuildLyingWall(Node& root) { DrawOverAnimals(Picture(ArtOf(root), "board/wall-lying").node(), kWallOrder); }

}  // namespace wc
