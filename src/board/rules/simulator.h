#pragma once

#include <filesystem>
#include <forward_list>
#include <functional>

#include "base/random.h"
#include "board/rules/actions/action_set.h"
#include "board/rules/board_state.h"
#include "board/rules/stage/stage_assets.h"

namespace wc {

class AIResultLogger;
struct GAMESCENE_DATA;

// What a classic game reads outside its board. Without them it hands out no gold-box key.
struct ClassicLinks {
  std::function<int&()> classicMoveCount;  // the value of the profile's "classicmovecount" record
  std::function<bool()> goldBoxTakesPresses;
};

// The rules of one board. It never touches a view: a live model describes what is to be seen as ActionSet records.
// Any other model shares nothing mutable, so many can play on many threads.
class Simulator : public BoardState {
 public:
  using IntVector = wc::IntVector;
  using SimCell = wc::SimCell;
  using FarthestData = wc::FarthestData;

  explicit Simulator(std::uint64_t seed = 0) : random_(seed) {}

  // Set-up: one of these, once. Bad or missing data throws StageError and leaves the model as it was.
  // `level` is the difficulty: 0 hard, 1 normal, 2 easy.
  void Setup(const TextAssets& assets, const std::string& stageKey, int level);
  void Setup(const TextAssets& assets, const std::filesystem::path& stageFile);  // the tester's, at level 0
  void SetupClassic(const TextAssets& assets, MAPSIZE size, ClassicLinks links);
  void SetupClassic(const TextAssets& assets, const GAMESCENE_DATA& saved, ClassicLinks links);
  // From records that have passed ValidateStage and ValidateSpawnGroups.
  void Setting(std::shared_ptr<const StageData> stage, std::shared_ptr<const CreationLevelTable> tables, int level);

  // One swipe. Does nothing once the game is lost or cleared.
  void MovePanelTest(DRAG_DIRECTION direction);
  // Begins an action: dying blocks leave the grid and the others forget the last turn.
  void MoveReset();

  // The hammer. False, with nothing changed, for stone, wood, a dying block or an empty cell.
  bool ItemBomb(int x, int y);
  void ItemBombFloor(int x, int y);
  void ItemShuffle();
  // Takes off every numbered block of the value. Call MoveReset first.
  void DeleteBlock(int value);
  // Takes off up to `count` plain numbers, smallest first, and leaves at least one. The caller clears `over`.
  void RemoveCellContinue(int count);

  // The move chooser. Start plays one move; GetDirectionFromStageAI only chooses, from the last saveall.
  void Start();
  void saveall();
  DRAG_DIRECTION GetDirectionFromStageAI();

  bool isReal = false;                     // the live game: queues records, and spawned blocks count toward goals
  bool isRehearsal = false;                // plays by the live game's rules but queues nothing
  bool isLogging = false;                  // the chooser explains itself in AILogger, which is for the main thread only
  AIResultLogger* resultLogger = nullptr;  // receives the board dump after each swipe, unless isReal

 private:
  // The blocks that left the grid in this action and that the view still draws.
  struct Departed {
    std::array<std::array<SimCell, 2>, kMaxBoardCells> merged;  // by the cell they merged on
    std::forward_list<SimCell> replaced;
  };
  struct Slide {
    bool merged = false;
    bool moved = false;
  };

  // model/setup.cpp
  void StartClassic(const TextAssets& assets, StageData stage, ClassicLinks links);
  void PlaceBlocks(const StageData& stage);
  void PlaceTiles(const StageData& stage);

  // model/turn.cpp
  Slide SlideBlocks(DRAG_DIRECTION direction);
  void moveTile(SimCell& block, IntVector to);
  void FinishTurn();
  void printGrid();

  // model/merge.cpp
  void mergeProcess(SimCell& moving, SimCell& met);
  SimCell HalveBlock(const SimCell& moving, IntVector at);
  SimCell DoubleBlock(const SimCell& moving, IntVector at, CellType1 attribute);
  bool GrantGoldBoxKey(int value);

  // model/scoring.cpp
  void AddScore(int points);
  void calccomboScore();
  void RecoredBestMerge(int value);
  void calcResultScore();

  // model/obstacles.cpp
  void postProcess(bool boardChanged);
  void HitAround(IntVector pos, std::span<const DRAG_DIRECTION> order);
  void CheckFlag(const SimCell& block);
  void CheckFloor(IntVector pos);
  void CheckBush(SimCell& block);
  void CheckLeaves(SimCell& block);
  void TickTimeBomb(SimCell& block);
  void CollectFruit(IntVector pos, bool isDirect);
  void MissionCheck(SimCell& block);
  bool checkStageClear();

  // model/spawning.cpp
  void GetHighNumber();
  void SpawnBlocks();
  void addRandomTile();
  int DrawSpawnValue();
  IntVector randomAvailableCell();

  // model/items.cpp
  void SmashBlock(SimCell& block);
  void RemoveBomb(IntVector pos);

  bool PlaysLiveRules() const { return isReal || isRehearsal; }
  Departed& departed();

  static constexpr bool kDirect = true;
  static constexpr bool kDeferred = false;
  void Queue(ActionType type, int value, IntVector pos, bool isDirect, int blockNum = 0) {
    if (isReal) ActionSet::AddAction(type, value, blockNum, pos, isDirect);
  }
  void Queue(PARTICLEEFFECT effect, IntVector pos, bool isDirect) {
    Queue(ActionType::PARTICLE, static_cast<int>(effect), pos, isDirect);
  }
  void Queue(SFX sfx, bool isDirect) {
    if (isReal) ActionSet::AddAction(sfx, isDirect);
  }

  Random random_;
  const CreationLevelData* creationTableRandomizer_ = nullptr;  // the spawn row in use, a part of creationTable
  ClassicLinks classic_;
  std::optional<BoardState> currentSave_;
  std::unique_ptr<Departed> departed_;
};

}  // namespace wc
