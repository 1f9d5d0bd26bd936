#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace wc {

class Animator;
class ItemStorePopup;
class Text;

// The goal card: a stage's number, goal and music. The plain card leaves by itself; the one with the item shelf waits
// for the player.
class MissionStagePopup : public Component {
 public:
  Ref<Text> stage, txt_mission_text, txt_mission_score, txt_music_title;
  Ref<Node> missionAnimal, missionScore, missionItemRoot;
  Ref<Animator> animator;
  Ref<ItemStorePopup> itembuyPopup;    // the shelf, if it has one
  std::function<void()> onCloseEvent;  // run once, when the card has left

  // Acts once.
  void Close();
  bool IsPlaying() const;

  void OnEnable() override;
  void Start() override;

 private:
  void ShowGoal();
  Sequence CloseWhenRead();
  Sequence CloseSequence();

  bool closed = false;
};

void BuildGoalCard(Node& root);
void BuildGoalCardWithShelf(Node& root);

}  // namespace wc
