/*
 * Writes drawn stages to a folder as numbered files, runs the stage checker on them and matches
 * the faults it returns. Stage draws and adjusts one stage, and Check saves a list of them and
 * collects the fault lines. The tests go from faults within one stage, through layouts that repeat
 * another stage's, to rules that only a large set can break.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "board/rules/stage/stage_json.h"
#include "stagetool/check/check.h"
#include "support/common/temp_folder.h"
#include "support/rules/board_picture.h"

namespace wc {
namespace {

using enum MapMissionType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

StageData Stage(const char* picture, MapMissionType mission, void (*change)(StageData&) = nullptr) {
  StageData stage = DrawStage(picture, mission);
  // Set before change runs, so that change has the last word on each field.
  stage.creationLimit = 1;
  if (change) change(stage);
  return stage;
}

// Checks the stages as the files first.json and onwards of one folder.
std::vector<std::string> Check(const std::vector<StageData>& stages, int first = 1) {
  const TempFolder folder;
  for (const StageData& stage : stages)
    std::ofstream(folder / (std::to_string(first++) + ".json")) << WriteStageCompact(stage);
  // This name is not a number and the folder is listed twice below. The tests that expect no
  // fault, or exactly one, hold only if neither adds a fault.
  std::ofstream(folder / "backup_1_1.json") << "not a stage";
  return CheckStages(ListStageFiles({folder.path(), folder.path()}), PlainSpawnTables());
}

TEST(StageCheck, NamesEachFaultWithItsField) {
  // Each stage must give exactly one fault, so a picture has to be sound in other respects. In "S
  // .= / .^64 .| 2" the flag and the empty cell beside it are shut in by the stone, the edge and
  // the two walls, so the 2 cannot arrive. In "2 2 4 8f / . . . 8" a single swipe down merges the
  // fruit into the 8 beneath it.
  const std::pair<StageData, std::string> kCases[] = {
      {Stage("2", Basic), "conditionClears: the Basic mission has no goal"},
      {Stage("2", Bush), "stages: the Bush mission has no goal"},
      {Stage("2", Double), "mapType: "},
      {Stage("S", Score), "stages: no first move"},
      {Stage("2", Score, [](StageData& s) { s.moveLimitArray[0] = 0; }), "moveLimitArray[0]: "},
      {Stage("2", Score, [](StageData& s) { s.moveLimitArray[2] = 21; }), "moveLimitArray[2]: "},
      {Stage("2", Score, [](StageData& s) { s.clearStar3 = s.clearStar2; }), "clearStar3: "},
      {Stage("2", Score, [](StageData& s) { s.creationLimitTable[2] = 4; }), "creationLimitTable[2]: "},
      {Stage("2", Score, [](StageData& s) { s.bricks[8] = true; }), "bricks[8]: "},
      {Stage("2 S", Score, [](StageData& s) { s.stages[1].uid = 10002; }), "stages[1].uid: "},
      {Stage("2 4", Score, [](StageData& s) { s.stages[1].x = 0; }), "stages[1].x: "},
      {Stage("2 Wf", Fruit), "stages[1].attrType1: "},
      {Stage("2t0", Score), "stages[0].attrValue1: "},
      {Stage("2 / .^8 .^16 .^32 .^64", Flag), "tiles: asks for 4 values"},
      {Stage("2 S^64", Flag), "tiles[0].targetBlock: a flag lies under"},
      {Stage("2 S_1", Tile), "tiles[0].floor: a floor lies under"},
      {Stage("2 .^64_4", Flag), "tiles[0].floor: a flag and a floor"},
      {Stage("2 B4^4 .^64", Flag), "tiles[0].targetBlock: a bush satisfies"},
      {Stage("2 .^64", Score), "tiles[0].targetBlock: only a Flag mission"},
      {Stage("S .= / .^64 .| 2", Flag), "tiles: the flag at 0,0 is walled off"},
      {Stage(".= / 8f| 2", Fruit), "stages: the fruit at 0,0 is walled off"},
      {Stage("S / B1 S 2", Bush), "stages: the bush at 0,0 is walled off"},
      {Stage("2 2 4 8f / . . . 8", Fruit), "stages: can be won in fewer than three"},
      {Stage("2 2", Basic,
             [](StageData& s) {
               s.conditionClears = {{2, 9}, {4, 9}};
             }),
       "conditionClears: the goal can collect"},
  };
  for (const auto& [stage, fault] : kCases) EXPECT_THAT(Check({stage}), ElementsAre(HasSubstr("1.json: " + fault)));

  // Near misses of the rows above. The first flag can still be reached from the left. The bush has
  // walls above and beside it, but a merge hits through walls, whereas stones do cut a bush off.
  EXPECT_THAT(Check({Stage("S S / 2 .^64| B4", Flag), Stage(".= / B4| 2", Bush)}), IsEmpty());
  // Two faults in one stage are both reported, the block before the floor.
  EXPECT_THAT(Check({Stage("3 ._7", Tile)}), ElementsAre(HasSubstr("stages[0].uid: "), HasSubstr("tiles[0].floor: ")));
}

TEST(StageCheck, FindsALayoutThatIsTurnedMirroredOrRenumbered) {
  const StageData original = Stage("S 2v| . / 2", Score);
  // The first picture mirrors the stone, the vine and its wall from left to right; the second
  // swaps their x and y. The plain number stands elsewhere in both and has another value in the
  // first, and neither sets the layouts apart.
  for (const char* picture : {". .| 8v S / . . 4", "2 .= / . 2v / . S"}) {
    EXPECT_THAT(Check({original, Stage(picture, Score)}), ElementsAre(HasSubstr("2.json: stages: repeats the layout")));
  }
  // The wall lies below the vine here instead of beside it, which is enough to make a different
  // layout.
  EXPECT_THAT(Check({original, Stage("S 2v= . / 2", Score)}), IsEmpty());

  const std::vector plain{Stage("2 4", Score), Stage("2 / 8", Score)};
  EXPECT_THAT(Check(plain), IsEmpty());
  // The same pair passes as files 1 and 2 and is a repeat as 11 and 12, so the file number decides
  // whether boards without obstacles are compared.
  EXPECT_THAT(Check(plain, 10 + 1), ElementsAre(HasSubstr("12.json: stages: repeats the layout")));
}

TEST(StageCheck, AWholeThemeMustHaveVariety) {
  // Identical stages give many more faults than these, hence Contains. The short lists above draw
  // none of these faults about the whole set.
  const std::vector<std::string> faults = Check(std::vector(210, Stage("S", Score)));
  for (const char* fault :
       {"tenth of the stages are Bush", "no stage is 8x8", "song 10", "/4.json: mapType: the fourth"}) {
    EXPECT_THAT(faults, Contains(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace wc
