/*
 * Drives the stage editor the way a designer would, by taps, drags, typing and key chords, and
 * judges it by the stage file that comes out, by what can be seen or tapped, and by how long the
 * engine rests between frames. Each test starts its own Designer, so no edit carries over from one
 * to the next. A check through Saved() reads the file, so a save has to come before it, by Ctrl+S,
 * the save button or the answer to a save prompt. Where a test is about painting or undo, whether
 * "undo" can be tapped tells if anything was changed.
 */
#include <gmock/gmock.h>

#include "board/rules/tester/ai_logger.h"
#include "engine/engine.h"
#include "game/tools/designer.h"
#include "platform/files.h"
#include "tools/board/tool_item.h"

namespace wc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Key kCtrl = Key::kControl;

// Saves, and gives the columns that hold a stone in the file.
std::vector<int> StoneColumns(Designer& designer) {
  // Without this save the file would still show the stage as it was before the strokes and undos
  // under test.
  designer.Chord({kCtrl, Key{'s'}});
  std::vector<int> columns;
  for (const CellData& cell : designer.Saved().stages) {
    if (cell.blockType == BlockType::Stone) columns.push_back(cell.x);
  }
  return columns;
}

TEST(EditorScreen, OnlyDesignersHaveTheButtonAndTheWindowTurns) {
  EXPECT_FALSE(Player().Sees("main_menu/editor"));
  Designer designer({.designer = true});
  designer.Tap("main_menu/editor");
  designer.Until("saveBtn");
  // Wider than high means the window lies on its side. The wait for saveBtn comes first, so that
  // the size is read once the editor is up.
  EXPECT_GT(designer.device.window.PixelSize().x, designer.device.window.PixelSize().y);
}

TEST(EditorScreen, AStrokePaintsEveryCellOnItsWayAndKeysUndoThemOneByOne) {
  Designer designer;
  designer.Tap("tool/Stone");
  // The press lands on the palette and slides onto the board. It must neither paint cell 1,1 nor
  // leave a step to undo.
  designer.Drag(designer.PointOf("tool/Wood"), designer.PointOf("cell/1,1"));
  EXPECT_FALSE(designer.CanTap("undo")) << "a press that began elsewhere paints nothing";
  // The pointer goes from column 0 to column 3 of row 2, and the two columns between the ends must
  // turn to stone as well.
  designer.Drag(designer.PointOf("cell/0,2"), designer.PointOf("cell/3,2"), 1);
  EXPECT_THAT(StoneColumns(designer), ElementsAre(0, 1, 2, 3));

  // Z without Ctrl must do nothing. Four stones less three undos leave column 0; had the bare key
  // counted as a fourth undo, the list would be empty.
  designer.Chord({Key{'z'}});
  for (int i = 0; i < 3; ++i) designer.Chord({kCtrl, Key{'z'}});
  EXPECT_THAT(StoneColumns(designer), ElementsAre(0));
  // Both redo chords bring back one cell apiece, so the single stone becomes three, in columns 0
  // to 2.
  designer.Chord({kCtrl, Key{'y'}});
  designer.Chord({kCtrl, Key::kShift, Key{'z'}});
  EXPECT_THAT(StoneColumns(designer), ElementsAre(0, 1, 2));
}

TEST(EditorScreen, AStageIsBuiltFromNothingWithEveryTool) {
  Designer designer;
  designer.Type("levelSelectField", "9000");
  designer.Press(Key::kEnter);
  designer.Pick("mapSize", "MAP_8x8");
  // The popup offers no way out but to create the stage: its own cancel is out of reach, and so
  // are save and play.
  EXPECT_FALSE(designer.CanTap("saveBtn") || designer.CanTap("playBtn") || designer.CanTap("resetPopup/cancle"));
  designer.Tap("resetPopup/create");
  // Counts the tools placed and gives each a cell of its own, row by row on the 8 by 8 board: the
  // tool with count 10 goes to cell 2,1. Two tools on one cell could overwrite each other and
  // spoil the counts below.
  int cell = 0;
  for (const ToolGroup& group : ToolGroups()) {
    for (const ToolItem& tool : group.items) {
      if (tool.itemType == ToolItemType::NONE) continue;
      designer.Tap("tool/" + tool.meaning);
      designer.Tap(fmt::format("cell/{},{}", cell % 8, cell / 8));
      // A brick needs a second tap, on a wall choice, after its cell has been tapped.
      if (tool.itemType == ToolItemType::BRICK) designer.Tap("wall/15");
      ++cell;
    }
  }
  designer.Pick("goal2", "64");
  designer.Type("goalCount2", "3");
  // The field keeps the digits and drops the rest, so this is saved as 25, the first entry of
  // moveLimitArray. The entries 35 and 45 are not typed here.
  designer.Type("moveLimit_hard", "2x5.-");
  designer.Type("clearStar3", "123456789012");
  designer.Type("memo", "z 1");
  designer.Tap("itemLimit_Shuffle");
  designer.Tap("saveBtn");

  const StageData saved = designer.Saved("Normal/9000.json");
  EXPECT_EQ(std::ranges::count(saved.stages, BlockType::Normal, &CellData::blockType), 12);
  EXPECT_TRUE(saved.CheckBricks(0, 0, 0, 1) && saved.itemLimit_Shuffle);
  // The fields are numbered from one and the array from zero, so goal2 and goalCount2 end up at
  // index 1.
  EXPECT_EQ(saved.conditionClears[1], (ConditionClearData{64, 3}));
  EXPECT_THAT(saved.moveLimitArray, ElementsAre(25, 35, 45));
  // Nine of the twelve typed digits are kept, and a nine-digit number fits in a 32-bit int.
  EXPECT_EQ(saved.clearStar3, 123456789);
  EXPECT_EQ(saved.memo, "z 1");
  EXPECT_THAT(FindFlaws(), IsEmpty());
}

TEST(EditorScreen, TheSavePromptsButtonsGiveTheirAnswers) {
  // Ignore and cancel both leave Score in the file. They differ in where the designer ends up:
  // ignore goes on to the Hard folder, cancel stays. Cell 4,4 being in sight is the sign that the
  // Hard stage is shown.
  const struct {
    const char* button;
    MapMissionType saved;
    bool showsHard;
  } kCases[] = {{"savePopup/save", MapMissionType::Bush, true},
                {"savePopup/ignore", MapMissionType::Score, true},
                {"savePopup/cancel", MapMissionType::Score, false}};
  for (const auto& [button, saved, showsHard] : kCases) {
    Designer designer;
    designer.Tap("mission/Bush");
    // Changing the folder while the mission edit is unsaved is what brings up the prompt.
    designer.Pick("workingFolder", "Hard");
    designer.Tap(button);
    designer.Until("saveBtn");
    EXPECT_EQ(designer.Saved().mapType, saved) << button;
    EXPECT_EQ(designer.Sees("cell/4,4"), showsHard) << button;
  }
}

TEST(EditorScreen, ADamagedFileGivesAMessageAndTheClickThatOpenedItPaintsNothing) {
  Designer designer;
  WriteFileSafely(designer.File("Normal/9000.json"), "<html>");
  designer.Type("levelSelectField", "9000");
  // The number was typed without Return, so this tap is what ends the entry and opens the damaged
  // file. The same tap must not also reach the board as a stroke.
  designer.Tap("cell/1,1");
  designer.Until("message/ok");
  designer.Back();
  designer.Until("cell/3,3");
  EXPECT_FALSE(designer.CanTap("undo"));
}

TEST(EditorScreen, TheTesterCoversTheEditorUntilItIsClosed) {
  const auto logText = [] { return AILogger::Instance().GetString(0); };
  Designer designer;
  // Enough repeats that the run is still going when the tester is closed; a run that had already
  // ended would make the comparison of logs below prove nothing.
  designer.Type("testRepeatCount", "500");
  designer.Tap("testCurrent");
  // Waits for a log line that starts with 3, so the run is well under way before the result
  // buttons are used.
  designer.Until([&] { return logText().find("\n3..") != std::string::npos; });
  designer.Tap("result/previous");
  EXPECT_FALSE(designer.CanTap("saveBtn"));

  designer.Tap("tester/close");
  const std::string atClose = logText();
  designer.Wait(1);
  // A log that has not grown in a second shows that closing stopped the run rather than just hid
  // it.
  EXPECT_EQ(logText(), atClose);
  EXPECT_TRUE(designer.CanTap("saveBtn"));
}

TEST(EditorScreen, TheMessageClosesWithReturnOrEscapeWhateverHadTheKeys) {
  Designer designer;
  WriteFileSafely(designer.File("Normal/9000.json"), "<html>");
  designer.Type("levelSelectField", "9000");
  designer.Press(Key::kEnter);
  designer.Wait(0.2f);
  EXPECT_TRUE(designer.Sees("message/ok")) << "the key that brought it up";
  designer.Press(Key::kEnter);
  designer.Wait(0.2f);
  EXPECT_FALSE(designer.Sees("message/ok"));

  // This time a text field was used last and the chord brings the message up, so Escape has to
  // reach the message and not the field.
  designer.Type("musicNumber", "99");
  designer.Chord({kCtrl, Key{'s'}});
  designer.Until("message/ok");
  designer.Press(Key::kEscape);
  designer.Wait(0.2f);
  EXPECT_FALSE(designer.Sees("message/ok"));
}

TEST(EditorScreen, ClosingTheWindowAsksBeforeAnEditIsLost) {
  {
    Designer clean;
    clean.Close();
    EXPECT_TRUE(clean.engine().HasQuit()) << "nothing to lose";
  }

  const struct {
    const char* button;
    MapMissionType saved;
  } kAnswers[] = {{"savePopup/save", MapMissionType::Bush}, {"savePopup/ignore", MapMissionType::Score}};
  for (const auto& [button, saved] : kAnswers) {
    Designer designer;
    designer.Tap("mission/Bush");
    designer.Tap("cell/1,1");
    designer.Close();
    // A cancelled close must not use up the question: the second Close has to ask again, and the
    // engine quits only once that one is answered.
    designer.Back();  // Cancel
    designer.Until("saveBtn");
    designer.Close();
    EXPECT_FALSE(designer.engine().HasQuit()) << button;
    designer.Tap(button);
    EXPECT_TRUE(designer.engine().HasQuit()) << button;
    EXPECT_EQ(designer.Saved().mapType, saved) << button;
  }
}

TEST(EditorScreen, LeftAloneItDrawsNothingAndWaitsForInputTheCaretOrTheTester) {
  Designer designer;
  Engine& engine = designer.engine();
  // Lets whatever is moving come to rest, draws it and steps one more frame, so that a new picture
  // reported afterwards comes from something that happened later.
  const auto settle = [&] {
    designer.Wait(0.5f);
    engine.Draw();
    designer.Step();
  };
  settle();
  EXPECT_FALSE(engine.HasNewPicture());
  // Half a second is the rest with nothing going on. A caret shortens it to the time left until
  // the blink, and a running tester brings it down to zero.
  EXPECT_EQ(engine.RestAfterFrame(), 0.5f);

  designer.Tap("tool/Stone");
  EXPECT_TRUE(engine.HasNewPicture()) << "the tool shows as chosen";
  designer.Tap("memo");
  settle();
  designer.Wait(0.3f);
  const float untilBlink = engine.RestAfterFrame();
  EXPECT_GT(untilBlink, 0);
  EXPECT_LT(untilBlink, 0.5f) << "sooner than the engine looks around";
  // Stops one frame short of the blink, where the picture must still be the old one; the two
  // frames that follow carry it past.
  designer.Wait(untilBlink - Player::kFrame);
  EXPECT_FALSE(engine.HasNewPicture());
  designer.Wait(2 * Player::kFrame);
  EXPECT_TRUE(engine.HasNewPicture()) << "the caret blinked";

  designer.Type("testRepeatCount", "5");
  designer.Tap("testCurrent");
  EXPECT_EQ(engine.RestAfterFrame(), 0) << "one move a frame";
}

}  // namespace
}  // namespace wc
