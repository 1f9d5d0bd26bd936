/*
 * Checks what a stroke changes in a cell and how the board remembers strokes. The first test
 * brushes a single CellEditor, and the others go through an open editor, since the unsaved mark
 * depends on the history together with the last save.
 */
#include "tools/editor_desk.h"

namespace wc {
namespace {

using enum BlockType;
using Painting = EditorDesk;

// Strokes add up unless they use the same field: Stone after Animal 8 sets the number back to 0,
// while Vine stays when the block is removed. The bomb's count doesn't go below 1, and Fruit keeps
// a count of 2 that only Remove attribute clears.
TEST(Brush, WritesOnlyTheFieldsOfItsTool) {
  const struct {
    std::vector<const char*> strokes;
    CellEditor expected;
  } kCases[] = {
      {{"Vine", "Leaves 2", "Floor 4", "Flag 16", "Bomb", "Animal 8"},
       {{.data = "8",
         .uid = 8,
         .blockType = Normal,
         .attrType1 = CellType1::Bomb,
         .attrType2 = CellType2::Vine,
         .attrType3 = CellType3::Leave2},
        {.data = "16", .targetBlock = 16, .floor = 4}}},
      {{"Animal 8", "Stone"}, {{.data = "0", .blockType = Stone}}},
      {{"Wood", "Reverse"}, {{.data = "0", .blockType = Wood, .attrType1 = CellType1::Reverse}}},
      {{"Bush 3"}, {{.data = "3", .uid = 3, .blockType = Bush3}}},
      {{"Animal 4096", "Remove number"}, {{.uid = -1}}},
      {{"Stone", "Vine", "Remove block"}, {{.uid = -1, .attrType2 = CellType2::Vine}}},
      {{"Vine", "Leaves 4", "Floor 1", "Flag 2", "Remove vine", "Remove leaves", "Remove floor", "Remove flag", "Wall"},
       {}},
      {{"Time bomb: count down", "Time bomb: count down"}, {{.attrType1 = CellType1::TimeBomb, .attrValue1 = 1}}},
      {{"Time bomb: count up", "Time bomb: count up", "Fruit"}, {{.attrType1 = CellType1::Fruit, .attrValue1 = 2}}},
      {{"Time bomb: count up", "Time bomb: count up", "Remove attribute", "Time bomb: count up"},
       {{.attrType1 = CellType1::TimeBomb, .attrValue1 = 1}}},
  };
  for (const auto& [strokes, expected] : kCases) {
    CellEditor cell;
    for (const char* tool : strokes) cell.Brush(Tool(tool));
    EXPECT_EQ(cell, expected) << testing::PrintToString(strokes);
  }
}

TEST_F(Painting, UndoAndRedoRestoreOneCellAtATimeAndTrackTheSavePoint) {
  BoardEditor& board = editor->board;
  const CellEditor before = board.Cell(0, 0);
  Paint("Stone", 1, 1);
  Paint("Vine", 0, 0);
  const CellEditor after = board.Cell(0, 0);
  ASSERT_TRUE(editor->Save());

  board.Undo();
  EXPECT_EQ(board.Cell(0, 0), before);
  EXPECT_EQ(board.Cell(1, 1).cellData.blockType, Stone);
  EXPECT_TRUE(editor->isDirty());
  board.Redo();
  // The second call has nothing left to redo and must change nothing.
  board.Redo();
  EXPECT_EQ(board.Cell(0, 0), after);
  EXPECT_FALSE(editor->isDirty());
}

TEST_F(Painting, PaintingOverTheSavedEntryStaysUnsaved) {
  Paint("Stone", 1, 1);
  ASSERT_TRUE(editor->Save());
  editor->board.Undo();
  // The history is again one stroke long, as when saved, but it's another stroke. Comparing
  // lengths alone would call the board saved.
  Paint("Wood", 1, 1);
  EXPECT_TRUE(editor->isDirty());
  EXPECT_FALSE(editor->board.history().CanRedo());
  editor->board.Undo();
  // The saved Stone can't be reached any more, neither by undo nor by redo.
  EXPECT_TRUE(editor->isDirty());
}

TEST_F(Painting, WallsNeedTheirToolAndCountAsUnsavedWithoutHistory) {
  editor->SetNewMap(MAPSIZE::MAP_5x5);
  ASSERT_TRUE(editor->Save());
  BoardEditor& board = editor->board;
  // With a side of 5 the list is 9 x 9 = 81 long. The wall to the right of cell (1, 2) is in row 2
  // * 2 = 4 and column 2 * 1 + 1 = 3, so at 4 * 9 + 3 = 39.
  const BrickEditor& slot = *std::ranges::find(board.brickList(), 39, &BrickEditor::index);
  board.ToggleBrick(slot);
  EXPECT_FALSE(editor->isDirty());

  board.lastToolItem = &Tool("Wall");
  board.ToggleBrick(slot);
  EXPECT_TRUE(editor->isDirty());
  EXPECT_FALSE(board.history().CanUndo());
  ASSERT_TRUE(editor->Save());
  const StageData saved = Get("Normal/1.json");
  // Only gaps between two neighbours can be clicked: 2 * 5 * 4 = 40.
  EXPECT_EQ(board.brickList().size(), 40u);
  EXPECT_EQ(saved.bricks.size(), 81u);
  EXPECT_EQ(std::ranges::count(saved.bricks, true), 1);
  EXPECT_TRUE(saved.CheckBricks(1, 2, 1, 0));
}

TEST_F(Painting, ANewBoardForgetsTheStrokesOfTheOld) {
  // Column 3 doesn't exist on the 3x3 board, so undoing this stroke there would reach for a
  // missing cell.
  Paint("Stone", 3, 0);
  editor->SetNewMap(MAPSIZE::MAP_3x3);
  EXPECT_FALSE(editor->board.history().CanUndo());
  EXPECT_TRUE(editor->isDirty());
}

}  // namespace
}  // namespace wc
