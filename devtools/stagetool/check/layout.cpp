/*
 * Reduces a stage to a picture of marks and the picture to a text key. Draw lays cells on even
 * rows and columns with the walls between them, and LayoutKey takes the least of the eight
 * orientations, so that turned and mirrored stages end up with the same key.
 */
#include "stagetool/check/layout.h"

#include <algorithm>
#include <vector>

namespace wc {
namespace {

// The wall lattice by rows, with a character for what is on each cell and wall.
using Picture = std::vector<std::u16string>;

// The kind takes bits 0 to 2, attrType1 starts at bit 3, and the other two attributes take bits 6
// and 7. TileMark uses bits 8 and 9, so Draw can OR both marks into one character. A kind or
// attrType1 of 8 or more would spill into its neighbour's bits.
char16_t BlockMark(const CellData& block) {
  const int kind = static_cast<int>(IsBush(block.blockType) ? BlockType::Bush1 : block.blockType);
  return kind | static_cast<int>(block.attrType1) << 3 | (block.attrType2 != CellType2::None) << 6 |
         (block.attrType3 != CellType3::None) << 7;
}

char16_t TileMark(const TileData& tile) { return (tile.targetBlock != kNoFlag) << 8 | (tile.floor > 0) << 9; }

Picture Draw(const StageData& stage, bool withPlainNumbers) {
  const char16_t plainNumber = BlockMark({.blockType = BlockType::Normal});
  // A board 5 wide and 4 high gives 7 rows of 9.
  Picture picture(2 * stage.Height() - 1, std::u16string(2 * stage.Width() - 1, 0));
  for (const CellData& block : stage.stages) {
    if (block.blockType == BlockType::None || (BlockMark(block) == plainNumber && !withPlainNumbers)) continue;
    picture[2 * block.y][2 * block.x] = BlockMark(block);
  }
  for (const TileData& tile : stage.tiles) picture[2 * tile.y][2 * tile.x] |= TileMark(tile);
  for (int y = 0; y < stage.Height(); ++y) {
    for (int x = 0; x < stage.Width(); ++x) {
      if (x + 1 < stage.Width()) picture[2 * y][2 * x + 1] = stage.CheckBricks(x, y, 1, 0);
      if (y + 1 < stage.Height()) picture[2 * y + 1][2 * x] = stage.CheckBricks(x, y, 0, 1);
    }
  }
  return picture;
}

Picture Transposed(const Picture& picture) {
  Picture columns(picture.front().size());
  for (const std::u16string& row : picture) {
    for (std::size_t x = 0; x < row.size(); ++x) columns[x] += row[x];
  }
  return columns;
}

}  // namespace

bool IsPlainBoard(const StageData& stage) {
  // Plain numbers are left out of this picture, so any mark that remains is something else.
  return std::ranges::all_of(Draw(stage, false),
                             [](const auto& row) { return row.find_first_not_of(u'\0') == row.npos; });
}

std::string LayoutKey(const StageData& stage) {
  Picture picture = Draw(stage, IsPlainBoard(stage));
  Picture least = picture;
  // Transposing and flipping by turns passes through all eight orientations.
  for (int turn = 0; turn < 4; ++turn) {
    picture = Transposed(picture);
    // Pictures compare row by row. Which orientation wins is of no importance, only that all eight
    // give the same one.
    least = std::min(least, picture);
    std::ranges::reverse(picture);
    least = std::min(least, picture);
  }

  std::string key;
  for (const std::u16string& row : least) {
    // The space keeps marks 1, 12 apart from 11, 2.
    for (char16_t mark : row) key += std::to_string(mark) + ' ';
    key += '\n';
  }
  return key;
}

}  // namespace wc
