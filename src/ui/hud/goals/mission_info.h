#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace wc {

class Animator;
class MissionItem;
class Text;

// The stage display's moves, score and goals. It builds the goals' entries when it is shown.
class MissionInfo : public Component {
 public:
  Ref<Text> moveCnt, scoreCnt, txtMissionScroe;
  Ref<Node> missionScore, missionAnimal, missionItemRoot;
  // Its states "normal", "warn", "plus" and "plus2" are entered by triggers of the same names. The last two play once.
  Ref<Animator> moveBoxAnimator;
  std::vector<Ref<MissionItem>> missionItemList;

  void UpdateMove(int cnt);
  void UpdateScore(int cnt);

  // Where a flight lands, in the world. For a goal that has no entry, on the first one or else on the empty box.
  Vec2 GetMissionIndexPosition(int idx) const;
  Vec2 GetMissionPosition(int blockNum) const;

  // The first entry, or the first of that value, shows one less, or `leftCount`. Nothing without such an entry.
  void UpdateMissionSingle();
  void UpdateMissionSingle(int leftCount);
  void UpdateMission(int blockNum);
  void UpdateMission(int blockNum, int leftCount);

  void OnEnable() override;

 private:
  MissionItem* EntryAt(int idx) const;
  MissionItem* EntryOf(int blockNum) const;
  Vec2 PositionOf(const MissionItem* entry) const;
};

}  // namespace wc
