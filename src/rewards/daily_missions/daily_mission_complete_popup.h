#pragma once

#include "engine/scene/node.h"

namespace wc {

class Animator;
struct MissionDataFile;

// The notice of a completed mission. It drops in at the top and goes by itself, while the game plays on.
class DailyMissionCompletePopup : public Component {
 public:
  Ref<Animator> thisAnimator;
  Ref<Node> card;

  void Open(const MissionDataFile& data);

 private:
  Sequence ReleaseAtEnd();
};

void BuildDailyMissionCompletePopup(Node& root);

}  // namespace wc
