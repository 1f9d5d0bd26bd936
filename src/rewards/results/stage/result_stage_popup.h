#pragma once

#include <array>

#include "rewards/results/result_screen.h"

namespace wc {

class Animator;
class BoxMeter;
class Button;
class Image;
class Text;

// Ends a cleared stage. The clear, its stars and its gold are stored in one write as it is shown; the animations only
// tell of them, so the player may leave at any moment.
class ResultStagePopup : public ResultScreen {
 public:
  // The star strip shows the counts around the player's total: three before it, and five to come.
  static constexpr int kStripSlots = 9;
  static constexpr int kTotalSlot = 3;

  Ref<Text> m_score, m_stage, m_gold, m_totalstar, m_debugMoveLeft;
  Ref<Node> newBest;
  Ref<Button> nextBtn;
  Ref<BoxMeter> boxMeter;
  std::array<Ref<Animator>, 3> clearStarAnim;

  Ref<Animator> bonusStarAnim;  // slides the strip one slot to the left
  std::array<Ref<Animator>, 3> moveStarAnim;
  std::array<Ref<Image>, 3> moveStar;
  Ref<Image> mainStar;  // stands in for a landed star while the strip slides
  std::array<Ref<Node>, kStripSlots> rewardIcons;
  std::array<Ref<Image>, kStripSlots> rewardStars;
  Ref<Animator> rewardCoin1000Anim;  // the flight of a milestone's gold
  Ref<Text> milestoneGold;

  // Shows the box gauge for a total of `star` stars.
  void UpdateRandomBox(int star);
  void OpenRandomBox();

  void GotoMain();
  void GotoNext();
  void GotoRetry();

  void OnEnable() override;

 private:
  void BookClear(int star);
  void CountScore(bool isBest);
  void Leave(const char* choice, std::function<void()> finalStep);
  Sequence StopMusic();

  // In result_stage_stars.cpp.
  Sequence ClearAnimation(int star, int oldStar);
  Sequence MoveStarToTop(int idx);
  Sequence MoveStartToLeft(int idx);
  Sequence RewardStar(int curTotalStar);
  void MoveReward(int addStar, bool mainRewardOff);

  int oldTotalStar = 0;
};

// The gold for bringing the star total to `totalStar`: none unless that is a milestone.
int MilestoneGold(int totalStar);

void BuildResultStagePopup(Node& root);

}  // namespace wc
