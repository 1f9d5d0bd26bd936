/*
 * Turns a line of text into a stage, and a board back into text, so that a case can be written as
 * strings. DrawStage splits the picture into words and hands the cells to DrawCell, which adds
 * blocks, tiles and walls to the stage. TesterModel or LiveModel sets up a simulator with that
 * stage, and PictureOf writes a board through RowText and BlockWord. The actions waiting in the
 * queues of ActionSet are read separately, through Drain.
 */
#include "support/rules/board_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "base/log.h"

namespace wc {
namespace {

// A letter's position is the number of its attribute, so the order must follow the enum: t is at
// 4. The space fills place 0, for no attribute, and cannot occur in a word split at whitespace.
constexpr std::string_view kAttributeLetters = " fbrt";  // by CellType1

// Gives 0 when no number follows. The failed read also stops the stream, so the rest of the word
// is skipped: in "2tv" the timer is 0 and the v is not read.
int TakeNumber(std::istream& text) {
  int number = 0;
  text >> number;
  return number;
}

// "8t1^4" starts as a normal block of value 8, then gets a timer of 1 and a flag for 4. "._2" adds
// a tile but no block.
void DrawCell(const std::string& word, int x, int y, StageData& stage) {
  CellData cell{.x = x, .y = y};
  TileData tile{.x = x, .y = y};
  std::istringstream text(word);
  if (std::isdigit(text.peek())) cell = {.x = x, .y = y, .uid = TakeNumber(text), .blockType = BlockType::Normal};
  for (char mark; text.get(mark);) {
    if (mark == 'S') cell.blockType = BlockType::Stone;
    if (mark == 'W') cell.blockType = BlockType::Wood;
    if (mark == 'B') cell.uid = TakeNumber(text);
    // Needs the uid read just before: B2 is the type two places after Wood.
    if (mark == 'B') cell.blockType = static_cast<BlockType>(static_cast<int>(BlockType::Wood) + cell.uid);
    if (kAttributeLetters.find(mark) != word.npos)
      cell.attrType1 = static_cast<CellType1>(kAttributeLetters.find(mark));
    if (mark == 't') cell.attrValue1 = TakeNumber(text);
    if (mark == 'v') cell.attrType2 = CellType2::Vine;
    if (mark == 'l') cell.attrType3 = static_cast<CellType3>(TakeNumber(text));
    if (mark == 'k') cell.goldboxKey = true;
    if (mark == '^') tile.targetBlock = TakeNumber(text);
    if (mark == '_') tile.floor = TakeNumber(text);
    if (mark == '|') stage.bricks[stage.BrickIndex(x, y, 1, 0)] = true;
    if (mark == '=') stage.bricks[stage.BrickIndex(x, y, 0, -1)] = true;
  }
  if (cell.blockType != BlockType::None) stage.stages.push_back(cell);
  // Compared with a blank tile at the same place, since the position alone would make it differ
  // from a default one.
  if (tile != TileData{.x = x, .y = y}) stage.tiles.push_back(tile);
}

std::string BlockWord(const SimCell* block) {
  if (!block) return ".";
  if (block->willbedestroy) return "*";
  std::string word = block->isBush()                        ? fmt::format("B{}", BushLevel(block->blockType))
                     : block->blockType == BlockType::Stone ? "S"
                     : block->blockType == BlockType::Wood  ? "W"
                                                            : std::to_string(block->uid);
  if (block->attrType1 != CellType1::None) word += kAttributeLetters[static_cast<int>(block->attrType1)];
  if (block->attrType1 == CellType1::TimeBomb) word += std::to_string(block->attrValue1);
  if (block->isVine()) word += 'v';
  if (block->isLeaf()) word += fmt::format("l{}", static_cast<int>(block->attrType3));
  if (block->goldboxkey) word += 'k';
  return word;
}

// Flags and floors are added before the trailing dots are dropped, so a last cell of "._2" is
// kept. An empty row still gives one ".".
std::string RowText(const BoardState& board, int y) {
  std::vector<std::string> words;
  for (int x = 0; x < board.mapSizeX; ++x) {
    std::string& word = words.emplace_back(BlockWord(board.getCellContent({x, y})));
    const SimTile& tile = board.tile[board.IndexOf({x, y})];
    if (tile.HasFlag()) word += fmt::format("^{}", tile.targetBlock);
    if (tile.HasFloor()) word += fmt::format("_{}", tile.floor);
  }
  while (words.size() > 1 && words.back() == ".") words.pop_back();
  return fmt::format("{}", fmt::join(words, " "));
}

// kNames is indexed by the action type, so it must keep the order of that enum. A blockNum of 0 is
// left out of the text.
std::string RecordText(const ActionSet& record) {
  constexpr const char* kNames[] = {
      "PARTICLE",   "CLEAR_MISSION", "CLEAR_FLAG", "CLEAR_TILE",         "CLEAR_FRUIT", "CLEAR_BUSH",
      "CLEAR_LEAF", "BREAK_TILE",    "BREAK_BUSH", "BREAK_LEAF",         "SCORE",       "COMBO",
      "SCORE_TURN", "PRASING",       "SFX",        "BOMB_REMOVE",        "GAMEOVER",    "BOMB",
      "BLACKSMOKE", "BLOCKCREATE",   "ENDING",     "CLEAR_BASICMISSION", "AFTER",       "GOLDBOXKEY"};
  if (record.actionType == ActionType::SFX) return fmt::format("SFX({})", static_cast<int>(record.sfxData.sfx));
  return fmt::format("{}({}{})@{},{}", kNames[static_cast<int>(record.actionType)], record.intValue,
                     record.blockNum ? fmt::format(",{}", record.blockNum) : "", record.position.x, record.position.y);
}

std::string Drain(void (*run)(const ActionSet::Player&)) {
  std::vector<std::string> records;
  run([&](const ActionSet& record) { records.push_back(RecordText(record)); });
  return fmt::format("{}", fmt::join(records, " "));
}

}  // namespace

StageData DrawStage(std::string_view picture, MapMissionType mission, int side) {
  StageData stage{.mapType = mission,
                  .moveLimitArray = {20, 25, 30},
                  .clearStar3 = 3'000'000,
                  .clearStar2 = 2'000'000,
                  .creationLimitTable = kStandardSpawnGroups,
                  .clearScore = 1'000'000,
                  .mapSize = MapSizeOf(side)};
  stage.bricks.resize((2 * side - 1) * (2 * side - 1));
  // Counting the slashes first puts the last row at y = 0: "2 4 / 8" starts at y = 1 and ends with
  // the 8 at 0,0. A slash needs spaces around it to be met as a word of its own.
  int x = 0, y = std::ranges::count(picture, '/');
  std::istringstream words{std::string(picture)};
  for (std::string word; words >> word;) {
    if (word == "/") {
      x = 0;
      --y;
    } else {
      DrawCell(word, x++, y, stage);
    }
  }
  return stage;
}

std::shared_ptr<const CreationLevelTable> PlainSpawnTables() {
  auto tables = std::make_shared<CreationLevelTable>();
  for (int id : kStandardSpawnGroups) {
    std::vector<int> weights(kTargetValueCount);
    // Ids count from 1, so group 3 puts its whole weight on index 2, the 8s.
    weights[id - 1] = 1;
    tables->table.push_back({id, {{.creationTable = weights}}});
  }
  return tables;
}

Simulator TesterModel(const StageData& stage, std::uint64_t seed) {
  SetLogEnabled(false);
  Simulator model(seed);
  model.Setting(std::make_shared<const StageData>(stage), PlainSpawnTables(), 0);
  return model;
}

Simulator LiveModel(const StageData& stage, std::uint64_t seed) {
  // The queues are shared by all models, so records left by an earlier case would otherwise mix
  // with this one's.
  ActionSet::Reset();
  Simulator model = TesterModel(stage, seed);
  model.isReal = true;
  return model;
}

std::string PictureOf(const BoardState& board) {
  std::vector<std::string> rows;
  for (int y = board.mapSizeY - 1; y >= 0; --y) {
    const std::string row = RowText(board, y);
    // Empty rows are skipped until one with content is met. The bottom row is always kept, so an
    // empty board gives ".".
    if (!rows.empty() || row != "." || y == 0) rows.push_back(row);
  }
  return fmt::format("{}", fmt::join(rows, " / "));
}

std::string DirectRecords() { return Drain(ActionSet::RunDirectAction); }
std::string DeferredRecords() { return Drain(ActionSet::RunAllAction); }

}  // namespace wc
