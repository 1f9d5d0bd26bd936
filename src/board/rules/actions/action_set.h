#pragma once

#include <functional>
#include <vector>

#include "board/rules/actions/particle_effect.h"
#include "board/rules/actions/sfx.h"
#include "board/rules/sim_cell.h"

namespace wc {

// The comments say what a record's intValue holds.
enum class ActionType {
  PARTICLE,       // the PARTICLEEFFECT
  CLEAR_MISSION,  // a Score mission is done
  CLEAR_FLAG,     // this and the next three: how many are still open, below 0 where they are not the mission
  CLEAR_TILE,
  CLEAR_FRUIT,
  CLEAR_BUSH,
  CLEAR_LEAF,
  BREAK_TILE,  // floor layers left
  BREAK_BUSH,
  BREAK_LEAF,
  SCORE,       // a merge's points
  COMBO,       // the combo count
  SCORE_TURN,  // the turn's points
  PRASING,     // 5, 10 or 15
  SFX,
  BOMB_REMOVE,
  GAMEOVER,  // the last move was used
  BOMB,
  BLACKSMOKE,
  BLOCKCREATE,
  ENDING,
  CLEAR_BASICMISSION,  // blocks of that value still wanted, this one included
  CLEAR_BASICMISSION_AFTER,
  GOLDBOXKEY,
};

// Listeners that wait for a merge animation to end.
class MergeCompleteEvent {
 public:
  void Add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  // Calls the listeners in the order they were added, and forgets them.
  void FireAndClear();
  void Clear() { listeners_.clear(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

// One visible consequence of a turn, an item or a continue. The live model queues them and the board plays them:
// the direct ones right after the redraw, the deferred ones when the slide has ended. Main thread only.
struct ActionSet {
  using Player = std::function<void(const ActionSet&)>;

  // Drops every record and listener unplayed, and stocks the pool that the queues keep their records in.
  static void Reset();

  static void AddAction(SFX sfx, bool isDirect);  // a sound that plays at most once in a frame
  static void AddAction(SFXPlayData sfxdata, bool isDirect);
  static void AddAction(ActionType type, int intVal, float floatVal, IntVector position, bool isDirect);
  static void AddAction(ActionType type, int intVal, int blockNum, IntVector position, bool isDirect);

  // Plays the direct records, oldest first. Those queued meanwhile wait for the next run.
  static void RunDirectAction(const Player& play);
  // Plays the deferred records, oldest first, including those queued meanwhile.
  static void RunAllAction(const Player& play);
  // Whether a deferred record of that type waits to be played.
  static bool IsDeferred(ActionType type);

  static inline int queueCount = 0;  // records deferred since that queue was last played
  static inline MergeCompleteEvent OnMergeComplete;

  ActionType actionType = ActionType::PARTICLE;
  int intValue = 0;
  int blockNum = 0;  // of CLEAR_FLAG, BLOCKCREATE and CLEAR_BASICMISSION
  float floatValue = 0;
  IntVector position;
  SFXPlayData sfxData;
};

}  // namespace wc
