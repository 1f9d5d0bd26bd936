/*
 * Tests a stage's goal on an opened board rather than on the record alone. CheckGoals makes no
 * move: it reads the mission and the goal entries, then floods the board with Rooms to see which
 * goal pieces play can get to. CheckByPlaying does move: it tries short openings, and for a Basic
 * mission it also rehearses many plays. Both append to the caller's list and work on copies of the
 * stage, so the order in which they run does not matter to the stage itself.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "board/rules/simulator.h"
#include "stagetool/check/design_faults.h"
#include "stagetool/play/rehearsal.h"

namespace wc {
namespace {

constexpr int kMaxGoalEntries = 3;  // what the goal box can show
constexpr int kOpeningTrials = 24;
constexpr int kEmptyingTrials = 200;
constexpr int kEmptyingMoves = 100;

// A goal that is already met on the opening board counts as no goal. Score missions are exempt, as
// their target is a number that CheckNumbers looks at.
bool HasGoal(const BoardState& board) { return board.mapMissionType == MapMissionType::Score || !board.IsGoalMet(); }

// The model gets its own copy of the record, so later changes to the stage do not reach it.
// Callers that only look at the board leave the seed at 0; trials pass a new one each time.
Simulator Opening(const PlayableStage& stage, std::uint64_t seed = 0) {
  Simulator model(seed);
  model.isRehearsal = true;
  model.Setting(std::make_shared<const StageData>(stage.data), stage.tables, 0);
  return model;
}

// The parts into which walls and stones cut a board. Bushes cut nothing, since they can be cleared.
class Rooms {
 public:
  // A cell that is still unvisited when the loop gets to it belongs to no earlier room, so it
  // starts a new one and Fill claims the rest. No room is added while Fill runs, which keeps the
  // reference from emplace_back valid.
  explicit Rooms(const BoardState& board) : board_(board), roomOf_(board.grid.size(), -1) {
    for (int index = 0; index < std::ssize(board.grid); ++index) {
      if (IsUnvisited(index)) Fill(index, rooms_.emplace_back());
    }
  }

  // Whether play comes by: the cell is in the largest room, or in one that starts with a number on another cell.
  bool IsInPlay(int index) const {
    // Stones keep the -1 they started with and so are in no room.
    if (roomOf_[index] < 0) return false;
    const Room& room = rooms_[roomOf_[index]];
    // Rooms that tie for the largest all pass, since none is larger.
    const bool isLargest = std::ranges::none_of(rooms_, [&](const Room& other) { return other.cells > room.cells; });
    // A number on the cell itself does not count, as it has nothing to meet. In a small room of
    // three cells with one number, that number's cell gives 1 > 1 and is out of play, while the
    // other two give 1 > 0 and are in. A room of one cell is out even when it is the largest.
    return room.cells >= 2 && (isLargest || room.numbers > HoldsNumber(index));
  }

  // Walls shield no bush from a merge beside it.
  bool IsBesidePlay(int index) const {
    // Neighbours are found by position and not through IsOpen, which is what makes walls
    // irrelevant here. The bounds test has to come before IndexOf, because a cell at the edge has
    // neighbours off the board.
    return std::ranges::any_of(kDirections, [&](DRAG_DIRECTION side) {
      const IntVector next = board_.PositionOf(index).Add(getVector(side));
      return board_.WithinBounds(next) && IsInPlay(board_.IndexOf(next));
    });
  }

 private:
  struct Room {
    int cells = 0;
    int numbers = 0;
  };

  // An int of 0 or 1, so that it can be added to a room's count and compared with it.
  int HoldsNumber(int index) const { return board_.grid[index] && board_.grid[index]->IsLivingNumber(); }
  bool IsUnvisited(int index) const {
    return roomOf_[index] < 0 && !(board_.grid[index] && board_.grid[index]->blockType == BlockType::Stone);
  }

  void Fill(int index, Room& room) {
    // The room being filled is the last in rooms_, because the constructor appends it just before
    // the call. The cell is marked before the recursion; otherwise two neighbours would call each
    // other without end.
    roomOf_[index] = static_cast<int>(rooms_.size()) - 1;
    ++room.cells;
    room.numbers += HoldsNumber(index);
    for (DRAG_DIRECTION side : kDirections) {
      const int next = index + board_.Stride(side);
      // IsOpen is asked first, so that roomOf_ is indexed only with a neighbour that can be
      // entered.
      if (board_.IsOpen(index, side) && IsUnvisited(next)) Fill(next, room);
    }
  }

  // Held by reference, so the board must outlive the Rooms.
  const BoardState& board_;
  std::vector<int> roomOf_;
  std::vector<Room> rooms_;
};

void CheckReach(const BoardState& board, Faults& faults) {
  using enum MapMissionType;
  const Rooms rooms(board);
  const MapMissionType mission = board.mapMissionType;
  for (int index = 0; index < std::ssize(board.grid); ++index) {
    const auto walledOff = [&](const char* field, const char* goal) {
      const IntVector pos = board.PositionOf(index);
      faults.push_back({field, fmt::format("the {} at {},{} is walled off", goal, pos.x, pos.y)});
    };
    const SimCell block = board.grid[index].value_or(SimCell());
    // A bush is judged by the cells around it, not by its own room, and therefore comes before the
    // test that skips cells in play.
    if (mission == Bush && block.isBush() && !rooms.IsBesidePlay(index)) walledOff("stages", "bush");
    // A stone is never in play, so without this skip a flag or floor beneath it would be called
    // walled off. CheckTiles already names those.
    if (block.blockType == BlockType::Stone || rooms.IsInPlay(index)) continue;
    if (mission == Fruit && block.attrType1 == CellType1::Fruit) walledOff("stages", "fruit");
    if (mission == Flag && board.tile[index].HasFlag()) walledOff("tiles", "flag");
    if (mission == Tile && board.tile[index].HasFloor()) walledOff("tiles", "floor");
  }
}

void CheckConditions(const StageData& stage, Faults& faults) {
  std::set<int> values;
  for (std::size_t i = 0; i < stage.conditionClears.size(); ++i) {
    const ConditionClearData& condition = stage.conditionClears[i];
    // Entries without a positive count are passed over before the insert, so they do not claim
    // their value. Counts of 0 and 5 for the same blockID give no fault; 3 and 5 give one, at the
    // second entry.
    if (condition.count <= 0 || values.insert(condition.blockID).second) continue;
    faults.push_back(
        {fmt::format("conditionClears[{}].blockID", i), fmt::format("a second goal of {}", condition.blockID)});
  }
}

// Names the field of the record to look at for a mission's goal. Bush and Fruit goals are blocks
// on the board, hence the fall back to "stages".
const char* GoalField(MapMissionType mission) {
  if (mission == MapMissionType::Basic) return "conditionClears";
  return mission == MapMissionType::Flag || mission == MapMissionType::Tile ? "tiles" : "stages";
}

bool IsWonInTwoMoves(const PlayableStage& stage) {
  Random seeds;
  for (int trial = 0; trial < kOpeningTrials; ++trial) {
    for (DRAG_DIRECTION first : kDirections) {
      for (DRAG_DIRECTION second : kDirections) {
        // Each pair of moves needs a fresh model, since moves change the board. The new seed
        // varies the spawns, so a win that depends on luck can be found too.
        Simulator model = Opening(stage, seeds.Next());
        model.MovePanelTest(first);
        model.MovePanelTest(second);
        // Looking once after both moves also catches a win by the first.
        if (model.missionClear) return true;
      }
    }
  }
  return false;
}

// Whether every move leaves a block behind, because the level spawns and no goal asks for what it spawns.
bool SpawnsStay(const BoardState& board, int level) {
  const CreationLevelGroup* group = FindSpawnGroup(*board.creationTable, board.m_StageData->creationLimitTable[level]);
  for (const CreationLevelData& row : group->group) {
    for (int entry = 0; entry < kTargetValueCount; ++entry) {
      // One value that is both spawned and asked for is enough to say that spawns may be
      // collected.
      if (row.creationTable[entry] > 0 && board.targetNumber[entry] > 0) return false;
    }
  }
  return board.creationLimit > 0;
}

// Takes the stage by value because the move limits are cut for the trials.
bool IsCollectedEmpty(PlayableStage stage, const BoardState& board) {
  for (int level = 0; level < kLevelCount; ++level) {
    if (SpawnsStay(board, level)) continue;
    // Long limits are cut to bound the work and short ones stay: 250 becomes 100, 30 stays 30.
    stage.data.moveLimitArray[level] = std::min(stage.data.moveLimitArray[level], kEmptyingMoves);
    const Plays plays = Rehearse(stage, {.plays = kEmptyingTrials, .level = level, .workers = {.threads = 1}});
    // A single such ending is enough: one play in 200 is a share of 0.005.
    if (ShareOf(plays, Ending::BoardEmpty) > 0) return true;
  }
  return false;
}

}  // namespace

void CheckGoals(const PlayableStage& stage, Faults& faults) {
  using enum MapMissionType;
  const Simulator board = Opening(stage);
  const MapMissionType mission = board.mapMissionType;
  if (mission == Bomb || mission == Double || mission == Triple) {
    faults.push_back({"mapType", fmt::format("a {} mission is never cleared", MissionName(mission))});
  }
  if (!HasGoal(board))
    faults.push_back({GoalField(mission), fmt::format("the {} mission has no goal", MissionName(mission))});

  const auto entries = std::ranges::count_if(board.targetNumber, [](int count) { return count > 0; });
  // The message spells out "three", so it has to change together with kMaxGoalEntries.
  if (entries > kMaxGoalEntries) {
    faults.push_back({GoalField(mission), fmt::format("asks for {} values, and only three can be shown", entries)});
  }
  if (mission == Basic) CheckConditions(stage.data, faults);
  CheckReach(board, faults);
}

void CheckByPlaying(const PlayableStage& stage, Faults& faults) {
  const Simulator board = Opening(stage);
  if (!board.movesAvailable()) {
    faults.push_back({"stages", "no first move is possible"});
    return;
  }
  // With the goal met from the start, every trial would count as a quick win. CheckGoals reports
  // that case for missions other than Score.
  if (board.IsGoalMet()) return;
  if (IsWonInTwoMoves(stage)) faults.push_back({"stages", "can be won in fewer than three moves"});
  // The mission is tested first, so that other missions do not pay for the rehearsals.
  if (board.mapMissionType == MapMissionType::Basic && IsCollectedEmpty(stage, board)) {
    faults.push_back({"conditionClears", "the goal can collect the board empty, which loses the game"});
  }
}

}  // namespace wc
