/*
 * Draws the palette of board tools, group by group in rows of seven tiles, and notes the clicked
 * one in the board editor. A tile's icon comes from the tool's type, sub-type or layer. The
 * selection is the address of a tool inside `ToolGroups()`, so that list must stay in place
 * between frames.
 */
#include <fmt/core.h>

#include "tools/board/board_editor.h"
#include "tools/gui/widgets.h"
#include "tools/screen/panels.h"

namespace wc {
namespace {

constexpr int kColumns = 7;
constexpr float kTileHeight = 57;
constexpr float kIconSide = 34;

std::string IconOf(const ToolItem& tool) {
  using enum ToolItemType;
  static const std::map<ToolItemType, const char*> kIcons = {
      {FRUIT, "icons/fruit"}, {BOMB, "icons/bomb"},        {REVERSE, "icons/reverse"}, {TIMEBOMB, "icons/timebomb"},
      {VINE, "icons/vine"},   {LEAVES, "board/leaves-{}"}, {BLOCK, "animals/{}/icon"}, {STONE, "icons/stone"},
      {WOOD, "icons/wood"},   {BUSH, "board/bush-{}"},     {FLOOR, "board/floor-{}"},  {FLAG, "icons/flag"},
      {BRICK, "icons/wall"}};
  // Layers count from 1: layer 4 reads index 3, "animals/2/icon". This comes before the map, which
  // has no entry for REMOVE.
  constexpr const char* kRemoved[] = {"icons/fruit",    "icons/vine",  "icons/leaves",
                                      "animals/2/icon", "icons/floor", "icons/flag"};  // by layer
  if (tool.itemType == REMOVE) return kRemoved[static_cast<int>(tool.layer) - 1];
  // A block of sub-type 8 gives "animals/8/icon"; a pattern without braces ignores the argument.
  // `at` throws for a type that has no entry, so a new type needs one.
  return fmt::format(fmt::runtime(kIcons.at(tool.itemType)), tool.itemSubType);
}

void StrikeOut(Vec2 centre) {
  constexpr Color kRed = Rgb(0xff5a6e);
  ImDrawList& canvas = *ImGui::GetWindowDrawList();
  canvas.AddCircleFilled(centre, Px(16), Packed(theme::kField.WithAlpha(0.45f)));
  canvas.AddCircle(centre, Px(16), Packed(kRed), 32, Px(3));
  canvas.AddLine(centre - Px(11, 11), centre + Px(11, 11), Packed(kRed), Px(3));
}

void ShowToolItem(BoardEditor& board, const ToolItem& tool, Vec2 size) {
  if (tool.itemType == ToolItemType::NONE) {
    // An empty slot still takes up a tile's size, so the tools after it keep their columns.
    ImGui::Dummy(size);
    ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                              Packed(theme::kControl.WithAlpha(0.25f)), Px(6));
    return;
  }
  if (gui::Tile("tool/" + tool.meaning, size, board.lastToolItem == &tool)) board.lastToolItem = &tool;
  gui::Tip(tool.meaning);
  gui::DrawTileFace(IconOf(tool), tool.itemName, Px(kIconSide));
  // Comes after the face, since a draw list paints in order and the strike has to lie over the
  // icon.
  if (tool.itemType == ToolItemType::REMOVE) StrikeOut(gui::LastItemRect().Center() - Px(0, 7));
}

}  // namespace

void ShowToolPanel(BoardEditor& board) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, Px(3, 3));
  const Vec2 size(gui::ShareOfLine(kColumns), Px(kTileHeight));
  for (const ToolGroup& group : ToolGroups()) {
    if (&group != &ToolGroups().front()) ImGui::Dummy(Px(0, 2));
    gui::Heading(group.title);
    for (std::size_t index = 0; index < group.items.size(); ++index) {
      // Indices 0, 7, 14 and so on start a new row.
      if (index % kColumns != 0) ImGui::SameLine();
      ShowToolItem(board, group.items[index], size);
    }
  }
  ImGui::PopStyleVar();
}

}  // namespace wc
