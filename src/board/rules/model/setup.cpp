/*
 * Builds a playable board from a stage record, which is loaded from the assets or a file or put
 * together for a classic game. Each route ends in Setting, which stores the record and spawn
 * tables, copies the limits and targets, and places the blocks and tiles. Setting adds to the
 * counters without clearing them, so it expects a model that has not been set up before.
 */
#include <algorithm>

#include "base/log.h"
#include "board/rules/block_attributes.h"
#include "board/rules/saved_game.h"
#include "board/rules/simulator.h"
#include "board/rules/stage/stage_json.h"
#include "board/rules/stage/stage_validation.h"

namespace wc {
namespace {

constexpr int kMaxStartingBlocks = 8;
constexpr int kStartingValueCount = 4;  // 2 to 16

StageData ClassicStage(MAPSIZE size) {
  // One block spawns after each swipe that changes the board. No move limit is given, since the
  // turn code does not apply one to Classic.
  return {.mapType = MapMissionType::Classic, .creationLimit = 1, .mapSize = size};
}

CellData ClassicCell(int x, int y, int value) {
  return {.x = x,
          .y = y,
          .uid = value,
          .blockType = BlockType::Normal,
          .attrValue1 = -1,
          .attrValue2 = -1,
          .attrValue3 = -1};
}

CellData ClassicCell(const PANEL_DATA& panel) {
  CellData cell = ClassicCell(panel.m_PosX, panel.m_PosY, panel.m_BlockNum);
  CopyBlockAttributes(panel, cell);
  return cell;
}

}  // namespace

void Simulator::Setup(const TextAssets& assets, const std::string& stageKey, int level) {
  Log("Setup :: 1");
  auto stage = std::make_shared<const StageData>(LoadStage(assets, stageKey));
  Log("Setup :: 2");
  auto tables = LoadSpawnTables(assets);
  Log("Setup :: 3");
  // Checked while this method still owns both, because Setting takes them over.
  ValidateSpawnGroups(*stage, *tables, stageKey);
  Setting(std::move(stage), std::move(tables), level);
  Log("Setup :: 4");
}

void Simulator::Setup(const TextAssets& assets, const std::filesystem::path& stageFile) {
  auto stage = std::make_shared<const StageData>(LoadStageFile(stageFile));
  auto tables = LoadSpawnTables(assets);
  ValidateSpawnGroups(*stage, *tables, stageFile.string());
  lastMapFile = stageFile.string();
  // A stage file is played at the first difficulty, so its limits come from entry 0 of the arrays.
  Setting(std::move(stage), std::move(tables), 0);
}

void Simulator::SetupClassic(const TextAssets& assets, MAPSIZE size, ClassicLinks links) {
  StageData stage = ClassicStage(size);
  ValidateBoard(stage, "new classic game");
  // The upper bound is exclusive, so this gives 1 to 8 blocks.
  const int count = random_.Range(1, kMaxStartingBlocks + 1);
  // Counts placed blocks, not attempts, so a draw that hits a taken cell is repeated. The loop can
  // finish because even the smallest board has 9 cells for at most 8 blocks.
  while (std::ssize(stage.stages) < count) {
    const int x = random_.Range(0, SideOf(size));
    const int y = random_.Range(0, SideOf(size));
    if (std::ranges::any_of(stage.stages, [=](const CellData& cell) { return cell.x == x && cell.y == y; })) continue;
    stage.stages.push_back(ClassicCell(x, y, TargetValue(random_.Range(0, kStartingValueCount))));
  }
  StartClassic(assets, std::move(stage), std::move(links));
}

void Simulator::SetupClassic(const TextAssets& assets, const GAMESCENE_DATA& saved, ClassicLinks links) {
  StageData stage = ClassicStage(saved.mapSize);
  for (const PANEL_DATA& panel : saved.m_PanelList) stage.stages.push_back(ClassicCell(panel));
  ValidateBoard(stage, "saved classic game");
  StartClassic(assets, std::move(stage), std::move(links));
  // Setting leaves the score alone, so the saved one is put back here.
  score = saved.m_Score;
}

void Simulator::StartClassic(const TextAssets& assets, StageData stage, ClassicLinks links) {
  Setting(std::make_shared<const StageData>(std::move(stage)), LoadSpawnTables(assets), 0);
  // A link may be empty: GrantGoldBoxKey and FinishTurn test for that before they call one.
  classic_ = std::move(links);
}

void Simulator::Setting(std::shared_ptr<const StageData> record, std::shared_ptr<const CreationLevelTable> tables,
                        int level) {
  // Must come before `level` is used as an index into the arrays below.
  if (level < 0 || level >= kLevelCount) Fatal("a board was set up at a difficulty that does not exist");
  m_StageData = std::move(record);
  creationTable = std::move(tables);

  const StageData& stage = *m_StageData;
  mapMissionType = stage.mapType;
  moveLimit = stage.moveLimitArray[level];
  creationLimit = stage.creationLimit;
  creationTableID = stage.creationLimitTable[level];
  targetScore1 = stage.clearScore;
  targetScore2 = stage.clearStar2;
  targetScore3 = stage.clearStar3;
  if (mapMissionType == MapMissionType::Basic) {
    for (const ConditionClearData& condition : stage.conditionClears) {
      // Assigned, not added, so if two conditions name the same value the later one counts.
      if (condition.count > 0) targetNumber[TargetEntry(condition.blockID)] = condition.count;
    }
  }

  // The order matters. LayOut sizes the grid and fixes the width that IndexOf needs, and
  // GetHighNumber needs the placed blocks to choose the spawn table.
  LayOut(stage);
  PlaceBlocks(stage);
  PlaceTiles(stage);
  GetHighNumber();
}

void Simulator::PlaceBlocks(const StageData& stage) {
  for (const CellData& cell : stage.stages) {
    // Such a record leaves its cell empty.
    if (cell.blockType == BlockType::None) continue;
    const IntVector pos{cell.x, cell.y};
    SimCell& block = grid[IndexOf(pos)].emplace(pos, cell.uid);
    CopyBlockAttributes(cell, block);
    if (mapMissionType == MapMissionType::Bush && block.isBush()) ++bushCount;
    if (mapMissionType == MapMissionType::Fruit && block.attrType1 == CellType1::Fruit) ++fruitCount;
  }
}

void Simulator::PlaceTiles(const StageData& stage) {
  for (const TileData& record : stage.tiles) {
    const SimTile placed{record.targetBlock, record.floor};
    tile[IndexOf({record.x, record.y})] = placed;
    if (mapMissionType == MapMissionType::Tile && placed.HasFloor()) ++tileCount;
    if (mapMissionType == MapMissionType::Flag && placed.HasFlag()) {
      ++flagCount;
      // Two flags for 8 make a target of 2 for that value, so CheckFlag and GetLeftMissionCount
      // can share the arrays of a Basic mission.
      ++targetNumber[TargetEntry(placed.targetBlock)];
    }
  }
}

}  // namespace wc
