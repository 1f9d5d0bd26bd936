/*
 * Draws the board and turns the pointer's clicks and drags into edits of it. Each frame a Grid is
 * fitted to the room that is left, and it does the conversions between screen points, cells and
 * wall slots, with cell y counted upward from the bottom row. ShowBoardPanel lays an invisible
 * button over the grid, finds the cell and slot under the pointer, and lets TakePointer edit the
 * board before anything is drawn, so an edit shows in the same frame. The hover marks and the
 * footer come last, over the finished board.
 */
#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/board/board_editor.h"
#include "tools/gui/widgets.h"
#include "tools/screen/cell_view.h"
#include "tools/screen/panels.h"

namespace wc {
namespace {

constexpr Color kBackdrop = Rgb(0x464d5e);
constexpr Color kWallRed{1, 0, 0};

// Shares of a cell. A wall slot is drawn thin, but is easier to hit than that.
constexpr float kSlotHalfThickness = 0.05f;
constexpr float kSlotReach = 0.2f;

// Where the board's parts are on the screen.
struct Grid {
  // The tighter direction decides the scale, so that the whole board fits. Five cells a side need
  // 665 by 890 units, so a room of 1330 by 890 gives min(2, 1) = 1. The lower bound keeps the
  // pitch above zero when the room shrinks to nothing, since other methods divide by it.
  Grid(int side, const Rect& room) : side(side) {
    const Vec2 fit = room.Size() / (kCellPitch * static_cast<float>(side));
    scale = std::max(std::min(fit.x, fit.y), 0.01f);
    pitch = kCellPitch * scale;
    area = {room.Center() - pitch * (side / 2.f), room.Center() + pitch * (side / 2.f)};
  }

  // Takes halves too, for the places between cells.
  Vec2 Centre(Vec2 cell) const { return Vec2(area.min.x, area.max.y) + (cell + 0.5f) * Vec2(pitch.x, -pitch.y); }
  Rect CellRect(IntVec2 cell) const { return {Centre(cell) - pitch / 2.f, Centre(cell) + pitch / 2.f}; }

  // Slots are placed in half cells, and an odd x means a wall that stands between two columns.
  // Slot (1, 0) lies at cell (0.5, 0), on the border of cells (0, 0) and (1, 0), and is narrow in
  // x and a full cell high.
  Rect SlotRect(const BrickEditor& slot, float halfThickness) const {
    const Vec2 centre = Centre(Vec2(slot.x, slot.y) / 2.f);
    const Vec2 half = pitch * (slot.x % 2 ? Vec2(halfThickness, 0.5f) : Vec2(0.5f, halfThickness));
    return {centre - half, centre + half};
  }

  // Measures from the bottom left corner, with y flipped, and drops the fraction. The min keeps a
  // point on the far edge, which would come to `side`, within the last row or column.
  std::optional<IntVec2> CellAt(Vec2 point) const {
    if (!area.Contains(point)) return std::nullopt;
    return glm::min(IntVec2(Vec2(point.x - area.min.x, area.max.y - point.y) / pitch), side - 1);
  }

  int side;
  float scale;
  Vec2 pitch;
  Rect area;
};

// Near a corner the reaches of an upright and a level slot overlap, so the nearer centre wins, and
// a tie goes to the earlier slot. Distances are in cells, not pixels, because a cell is taller
// than it is wide. Gives null where no slot is in reach.
const BrickEditor* SlotAt(const BoardEditor& board, const Grid& grid, Vec2 point) {
  const BrickEditor* nearest = nullptr;
  float nearestDistance = FLT_MAX;
  for (const BrickEditor& slot : board.brickList()) {
    const Rect reach = grid.SlotRect(slot, kSlotReach);
    const float distance = glm::length((point - reach.Center()) / grid.pitch);
    if (!reach.Contains(point) || distance >= nearestDistance) continue;
    nearest = &slot;
    nearestDistance = distance;
  }
  return nearest;
}

// Paints every cell that the pointer has entered since the last frame, so that a quick stroke leaves no gaps.
void ContinueStroke(BoardEditor& board, const Grid& grid) {
  const Vec2 to = ImGui::GetIO().MousePos;
  const Vec2 from = to - Vec2(ImGui::GetIO().MouseDelta);
  // Two samples for each cell of distance, and one more: a move of three cells takes seven.
  const int steps = static_cast<int>(glm::length((to - from) / grid.pitch) * 2) + 1;
  std::optional<IntVec2> last = grid.CellAt(from);
  for (int step = 1; step <= steps; ++step) {
    // The last sample is the pointer itself, free of rounding, so that the next frame's stroke
    // starts from the cell where this one ended.
    const auto cell = grid.CellAt(step == steps ? to : Lerp(from, to, static_cast<float>(step) / steps));
    if (cell && cell != last) board.Paint(cell->x, cell->y);
    // Also remembers being off the board, so a stroke that leaves and comes back to the same cell
    // paints it again.
    last = cell;
  }
}

// The last item is the board.
void TakePointer(BoardEditor& board, const Grid& grid, const BrickEditor* slot, std::optional<IntVec2> cell) {
  // The flag lives in the window's ImGui storage, since nothing here outlasts a frame. It is set
  // at the press and stays false for a press that toggled a wall, so dragging on from a wall
  // doesn't paint.
  bool& isPointerDown = *ImGui::GetStateStorage()->GetBoolRef(ImGui::GetID("isPointerDown"));
  if (ImGui::IsItemActivated()) {
    isPointerDown = !slot;
    if (slot) board.ToggleBrick(*slot);
    if (!slot && cell) board.Paint(cell->x, cell->y);
  } else if (ImGui::IsItemActive() && isPointerDown) {
    ContinueStroke(board, grid);
  }
}

// Goes from the top row down, so that the art of a lower row covers what it overlaps in the row
// above. `layer` picks the CellView method, which lets one loop serve all three layers.
void DrawCells(const BoardEditor& board, const Grid& grid, void (CellView::*layer)() const) {
  for (int y = grid.side - 1; y >= 0; --y) {
    for (int x = 0; x < grid.side; ++x) (CellView(board.Cell(x, y), grid.Centre({x, y}), grid.scale).*layer)();
  }
}

void DrawSlot(const Grid& grid, const BrickEditor& slot, Color color) {
  const Rect rect = grid.SlotRect(slot, kSlotHalfThickness);
  ImGui::GetWindowDrawList()->AddRectFilled(rect.min, rect.max, Packed(color), Px(3));
}

// The order is the stacking: walls lie over the blocks, but under the numbers and badges.
void DrawBoard(const BoardEditor& board, const Grid& grid) {
  ImGui::GetWindowDrawList()->AddRectFilled(grid.area.min - Px(5, 5), grid.area.max + Px(5, 5), Packed(kBackdrop),
                                            Px(10));
  DrawCells(board, grid, &CellView::DrawGround);
  DrawCells(board, grid, &CellView::DrawBlock);
  for (const BrickEditor& slot : board.brickList()) {
    if (slot.isSelected) DrawSlot(grid, slot, kWallRed);
  }
  DrawCells(board, grid, &CellView::DrawMarks);
}

void NameParts(const BoardEditor& board, const Grid& grid) {
  for (int x = 0; x < grid.side; ++x) {
    for (int y = 0; y < grid.side; ++y) Gui::Get().Name(fmt::format("cell/{},{}", x, y), grid.CellRect({x, y}));
  }
  if (!board.HasWallTool()) return;
  for (const BrickEditor& slot : board.brickList()) {
    Gui::Get().Name(fmt::format("wall/{}", slot.index), grid.SlotRect(slot, kSlotHalfThickness));
  }
}

// The null check has to come first, as the last line reads the tool's meaning.
std::string Hint(const BoardEditor& board) {
  if (!board.lastToolItem) return "Pick a tool from the palette";
  if (board.HasWallTool()) return "Wall: click between two cells to put one up or take it down";
  return board.lastToolItem->meaning + ": click or drag across the cells";
}

void ShowFooter(const BoardEditor& board, std::optional<IntVec2> cell) {
  gui::Label(Hint(board), GuiFont::kSmall, theme::kCaption);
  ImGui::SameLine(ImGui::GetContentRegionMax().x - Px(48));
  gui::Label(cell ? fmt::format("x {}  y {}", cell->x, cell->y) : fmt::format("{0} by {0}", board.side()),
             GuiFont::kSmall, theme::kCaption);
}

}  // namespace

void ShowBoardPanel(BoardEditor& board) {
  // A board without cells would make Grid divide by zero.
  if (board.side() == 0) return;
  const Vec2 corner = ImGui::GetCursorScreenPos();
  const Vec2 size = Vec2(ImGui::GetContentRegionAvail()) - Px(0, 22);
  const Grid grid(board.side(), {corner + Px(2, 10), corner + size - Px(2, 4)});

  ImGui::SetCursorScreenPos(grid.area.min);
  ImGui::InvisibleButton("cells", grid.area.Size());
  const Vec2 pointer = ImGui::GetIO().MousePos;
  // Off the button there is no cell, hence no highlight and no slot. A drag still goes on, because
  // ContinueStroke works out its own cells.
  const auto cell = ImGui::IsItemHovered() ? grid.CellAt(pointer) : std::nullopt;
  const BrickEditor* slot = cell && board.HasWallTool() ? SlotAt(board, grid, pointer) : nullptr;
  TakePointer(board, grid, slot, cell);

  DrawBoard(board, grid);
  NameParts(board, grid);
  if (slot) DrawSlot(grid, *slot, kWallRed);
  if (cell && !board.HasWallTool()) {
    const Rect rect = grid.CellRect(*cell);
    ImGui::GetWindowDrawList()->AddRect(rect.min, rect.max, Packed(theme::kGold), 16 * grid.scale, 0, Px(2));
  }
  // The invisible button moved the cursor to the grid, so it is set anew from the panel's corner.
  // The footer thus keeps its place whatever the board's size.
  ImGui::SetCursorScreenPos(corner + Vec2(0, size.y + Px(6)));
  ShowFooter(board, cell);
}

}  // namespace wc
