/*
 * Checks that stages survive the way from file to editor and back, and that a failed load or save
 * leaves both sides as they were. The fixture is EditorDesk under another name, so each test
 * starts with a fresh editor on its own folder. Tests put a file in place, act on the editor, then
 * read the file back with Get or compare it byte for byte. Two stages are compared through
 * Meaning, since the editor writes more records than it was given and in its own order.
 */
#include <sys/stat.h>

#include "board/rules/stage/stage_json.h"
#include "platform/files.h"
#include "support/common/project_paths.h"
#include "tools/editor/stage_folder.h"
#include "tools/editor_desk.h"

namespace wc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Document = EditorDesk;

// What the game makes of a stage, whatever the order of its records and however many of them are empty.
std::string Meaning(StageData stage) {
  const auto place = [](const auto& record) { return std::pair(record.x, record.y); };
  std::ranges::sort(stage.stages, {}, place);
  std::ranges::sort(stage.tiles, {}, place);
  // Walls beyond the end of a shorter list count as absent. The list covers cells and the gaps
  // between them: a side of 3 has 5 places, so 3 x 3 needs 25.
  stage.bricks.resize((2 * stage.Width() - 1) * (2 * stage.Height() - 1));
  // The editor names the stage after its file, so the name may differ without changing the
  // meaning.
  stage.mapName.clear();
  return WriteStageCompact(stage);
}

TEST(ShippedStages, KeepTheirMeaningThroughTheEditor) {
  const auto root = SourcePath("assets/StageData/stage");
  int stages = 0;
  for (const std::string& theme : SubFolderNames(root)) {
    for (const std::string& name : JsonFileNames(root / theme)) {
      if (name.starts_with("backup_")) continue;
      const std::string text = ReadStageText(root / theme / name);
      BoardEditor board;
      StageSettings settings;
      // Board and settings each take their part of the same draft and later fill their part of one
      // StageData, so a field that neither carries would show up as a difference.
      board.Load(ParseStageDraft(text, name));
      settings.Load(ParseStageDraft(text, name));
      StageData saved;
      board.WriteTo(saved);
      settings.WriteTo(saved);
      EXPECT_EQ(Meaning(ParseStage(WriteStageIndented(saved), name)), Meaning(ParseStage(text, name))) << theme << name;
      ++stages;
    }
  }
  // Without this the test would pass on an empty folder.
  EXPECT_GT(stages, 0);
}

// The fields hold values unlike each other, so a mix-up of two of them can't go unnoticed. The
// creation limit of 0 must stay 0 and not turn into the 1 that an empty field gives.
TEST_F(Document, EverySettingAndUnpaintedFieldSurvivesLoadAndSave) {
  const StageData stage{
      .stages = {{1, 2, "8", 8, CellType::Stop, BlockType::Normal, CellType1::TimeBomb, CellType2::Vine,
                  CellType3::Leave3, ToolItemType::BOMB, ToolItemType::VINE, ToolItemType::FLAG, 5, 6, 7, true}},
      .tiles = {{2, 0, "64", 64, 3}},
      .conditionClears = {{8, 5}, {4096, 1}},
      .mapType = MapMissionType::Bush,
      .moveLimitArray = {11, 12, 13},
      .clearStar3 = 300,
      .clearStar2 = 200,
      .creationLimit = 0,
      .creationLimitTable = {3, 1, 2},
      .clearScore = 100,
      .musicNumber = 7,
      .itemLimit_Hammer = true,
      .itemLimit_AddMove = true,
      .bonusBox = true,
      .memo = "메모\n\"two\"",
      .tutorialPrefabName = "vines",
      .bricks = {false, true}};
  Put("Normal/1.json", stage);
  EXPECT_FALSE(Open().isDirty());
  ASSERT_TRUE(editor->Save());
  const StageData saved = Get("Normal/1.json");
  EXPECT_EQ(Meaning(saved), Meaning(stage));
  EXPECT_EQ(saved.mapName, "1");
  // One record went in and nine come out, because the board writes its blank cells too.
  ASSERT_EQ(saved.stages.size(), 9u);
  // y grows upwards, so in a column of three y = 2 comes first, and cell (1, 2) is at 1 * 3 + 0 =
  // 3.
  EXPECT_EQ(saved.stages[3], stage.stages[0]) << "columns from the left, each from the top";
}

TEST_F(Document, EmptyFieldsSaveAsTheirDefaultsAndAnUnfinishedStageReopens) {
  editor->SetNewMap(MAPSIZE::MAP_3x3);
  StageSettings& settings = editor->settings;
  EXPECT_THAT(settings.moveLimit, ElementsAre("", "10", "20")) << "emptying the hard limit is a change of it";
  settings.creationLimitTable = {};
  // A condition counts only if both its number and its count are above 0. The first two are saved
  // as blank ones, and the third keeps its slot instead of moving up.
  settings.conditions = {{{8, "0"}, {0, "3"}, {8, "5"}}};
  settings.clearScore = "-";
  settings.SetMissionMapType(MapMissionType::Triple);
  ASSERT_TRUE(editor->Save());

  const StageData saved = Get("Normal/1.json");
  EXPECT_EQ(saved.creationLimit, 1);
  EXPECT_EQ(saved.mapType, MapMissionType::Score);
  EXPECT_THAT(saved.creationLimitTable, ElementsAre(0, 0, 0));
  EXPECT_THAT(saved.conditionClears, ElementsAre(ConditionClearData{}, ConditionClearData{}, ConditionClearData{8, 5}));
  const StageSettings& shown = Open().settings;
  // The zeros in the file come back as the default table 1, 2, 3.
  EXPECT_THAT(shown.creationLimitTable, ElementsAre("1", "2", "3"));
  // Joined, so that one comparison covers the four fields.
  EXPECT_EQ(shown.creationLimit + shown.clearScore + shown.moveLimit[0] + shown.conditions[0].count, "");
}

TEST_F(Document, EachSaveBacksUpTheFileUnderTheNextNumber) {
  // Of these only 1_1 is a numbered backup of stage 1, so the next number is 2. The others have no
  // plain number at the end or belong to stage 10.
  for (const char* name : {"1_1", "1_old", "1_7_x", "10_4", "1_-9"})
    Put(fmt::format("Normal/backup_{}.json", name), {});
  const auto original = ReadFile(File("Normal/1.json"));
  for (const char* memo : {"second", "third"}) {
    editor->settings.memo = memo;
    ASSERT_TRUE(editor->Save());
  }
  EXPECT_EQ(ReadFile(File("Normal/backup_1_2.json")), original);
  // A backup holds what the file was before that save, so the newest one is always a step behind
  // the stage.
  EXPECT_EQ(Get("Normal/backup_1_3.json").memo, "second");
  EXPECT_EQ(Get("Normal/1.json").memo, "third");
}

TEST_F(Document, AFailedSaveSaysSoStaysUnsavedAndGoesNoFurther) {
  // The order matters: the last obstacle replaces the whole folder with a plain file, after which
  // no further case could open the stage.
  const std::pair<const char*, std::function<void()>> kObstacles[] = {
      {"musicNumber", [&] { editor->settings.musicNumber = "11"; }},
      {"backup", [&] { std::filesystem::create_directories(File("Normal/backup_1_1.json/in the way")); }},
      {"1.json: cannot be written",
       [&] {
         std::filesystem::remove_all(File("Normal"));
         WriteFileSafely(File("Normal"), "no folder");
       }},
  };
  for (const auto& [reason, obstruct] : kObstacles) {
    // A fresh editor drops the bad setting and the strokes of the case before.
    Open();
    Paint("Stone", 1, 1);
    obstruct();
    // Read after the obstacle is in place, because the last one removes the file and the
    // comparison is then between two failed reads.
    const auto before = ReadFile(File("Normal/1.json"));
    editor->StepStage(1);
    editor->AnswerSavePrompt(SaveAnswer::kSave);
    EXPECT_THAT(editor->message, HasSubstr(reason));
    EXPECT_TRUE(editor->isDirty());
    // The step to stage 2 was waiting for the save and must not happen once that fails.
    EXPECT_EQ(editor->levelSelectField, "1");
    EXPECT_EQ(editor->board.Cell(1, 1).cellData.blockType, BlockType::Stone);
    EXPECT_EQ(ReadFile(File("Normal/1.json")), before);
  }
}

TEST_F(Document, AFileThatIsNoStageChangesNothing) {
  namespace fs = std::filesystem;
  using Making = std::function<void(const fs::path&)>;
  const auto text = [](const char* text) { return [text](const fs::path& file) { WriteFileSafely(file, text); }; };
  // The last two must be turned down before any reading: opening a pipe without a writer would
  // block, and /dev/zero has no end.
  const std::pair<Making, const char*> kFiles[] = {
      {text("{\"stages\": ["), "not JSON"},
      {text("{\"mapType\": \"x\"}"), "mapType"},
      {text(R"({"stages": [{"uid": 2, "blockType": 1, "attrType1": 4}]})"), "must be at least 1 for the time bomb"},
      {[](const fs::path& file) { mkfifo(file.c_str(), 0600); }, "not a regular file"},
      {[](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, "not a regular file"},
  };
  Paint("Stone", 1, 1);
  const StageData shown = editor->ShownStage();
  for (const auto& [make, reason] : kFiles) {
    // Removes a link itself and not its target, so /dev/zero is left alone.
    fs::remove(File("Normal/2.json"));
    make(File("Normal/2.json"));
    editor->StepStage(1);
    // The changes are given up only if the next stage can be loaded. As it can't, the board, its
    // undo history and the number stay.
    editor->AnswerSavePrompt(SaveAnswer::kIgnore);
    EXPECT_THAT(editor->message, testing::AllOf(HasSubstr("Normal/2.json"), HasSubstr(reason)));
    EXPECT_EQ(editor->ShownStage(), shown);
    EXPECT_EQ(editor->levelSelectField, "1");
    EXPECT_TRUE(editor->isDirty() && editor->board.history().CanUndo());
  }
  // The stored number counts from 0, so 1 opens stage 2, whose file is still the last bad one.
  stored.SetInt("LASTSTAGE", 1);
  EXPECT_FALSE(Open().Save()) << "there is no board to write over the damaged file";
  EXPECT_TRUE(editor->resetPopup);
}

TEST_F(Document, ABoardOfNoKnownSizeSaysSoAndSavesAsShown) {
  StageData stage = MemoStage("Normal/2.json");
  // No MAPSIZE has this value, so the board falls back to 4x4. It counts as changed at once,
  // without an edit, because it no longer matches its file.
  stage.mapSize = static_cast<MAPSIZE>(9);
  Put("Normal/2.json", stage);
  editor->StepStage(1);
  EXPECT_THAT(editor->message, testing::AllOf(HasSubstr("mapSize: 9"), HasSubstr("shown as 4x4")));
  EXPECT_TRUE(editor->isDirty());
  ASSERT_TRUE(editor->Save());
  EXPECT_EQ(Get("Normal/2.json").mapSize, MAPSIZE::MAP_4x4);
}

TEST_F(Document, TheLoadListIsInNaturalOrderAndItsStageTakesTheCurrentNumber) {
  for (const char* name : {"backup_1_10.json", "10.json", "2.json", "backup_1_2.json", "1.json", "notes.txt"}) {
    // These names have no folder in front, so the files lie beside Normal and Hard, which is where
    // the load list looks.
    Put(name, MemoStage(name));
  }
  editor->OpenLoad();
  EXPECT_THAT(editor->loadPopup.value().files,
              ElementsAre("1.json", "2.json", "10.json", "backup_1_2.json", "backup_1_10.json"));
  // Only the contents are taken over. The number stays 1, so saving writes 10.json's stage to
  // Normal/1.json.
  editor->LoadListed("10.json");
  EXPECT_TRUE(editor->isDirty() && !editor->loadPopup);
  ASSERT_TRUE(editor->Save());
  EXPECT_EQ(Get("Normal/1.json").memo, "10.json");
}

}  // namespace
}  // namespace wc
