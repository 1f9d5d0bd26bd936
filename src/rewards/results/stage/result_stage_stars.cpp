/*
 * Plays the stars of a cleared stage: they are stamped onto the panel one by one, and those that
 * better the record then fly up to the strip. `ClearAnimation` awaits the other sequences in turn,
 * so one star has landed, been counted and been rewarded before the next takes off. Nothing is
 * booked here; the numbers are worked out from `oldTotalStar`.
 */
#include "board_view/effects/particle_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "rewards/results/stage/result_stage_popup.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

constexpr float kStampInterval = 0.4f;

}  // namespace

Sequence ResultStagePopup::ClearAnimation(int star, int oldStar) {
  const Animator& thisAnimator = *node().Get<Animator>();
  // Waits until the popup's own opening animation is over.
  co_await Until([&] { return thisAnimator.IsIn("End"); });
  for (int number = 1; number <= star; ++number) {
    clearStarAnim[number - 1]->SetTrigger(fmt::format("star{}", number));
    co_await NextFrame();
    co_await Seconds(kStampInterval);
  }
  // Only the stars that better the stage's record fly.
  for (int landed = 0; oldStar + landed < star; ++landed) {
    // From the second flight on, the strip first moves up. With an old record of 1, a new one of 3
    // and a total of 10, star 2 lands as "x 11"; then the strip slides, star 3 lands as "x 12",
    // and the loop ends.
    if (landed > 0) {
      mainStar->color = kWhite;
      MoveReward(landed - 1, true);
      co_await MoveStartToLeft(oldStar + landed - 1);
    }
    co_await MoveStarToTop(oldStar + landed + 1);
    m_totalstar->Set(fmt::format("x {}", oldTotalStar + landed + 1));
    co_await RewardStar(oldTotalStar + landed + 1);
  }
  co_await NextFrame();
  Hub().isResultEnd = true;
}

// `idx` is the star's number from 1, as in the names of the states, so the arrays take one less.
Sequence ResultStagePopup::MoveStarToTop(int idx) {
  Animator& flight = *moveStarAnim[idx - 1];
  const std::string endState = fmt::format("move_star_end_0{}", idx);
  moveStar[idx - 1]->SetEnabled(true);
  flight.SetTrigger(fmt::format("move{}", idx));
  co_await NextFrame();
  co_await Until([&] { return flight.IsIn(endState); });
}

// Makes room for the next star; `idx` is that of the one that has just landed.
Sequence ResultStagePopup::MoveStartToLeft(int idx) {
  bonusStarAnim->SetTrigger("move");
  // Here `idx` counts from 0. The flown star is hidden because it does not slide; `mainStar` moves
  // with the strip in its place.
  moveStar[idx]->SetEnabled(false);
  co_await NextFrame();
  // As long as the slide in `kSlide`; change the two together.
  co_await Seconds(0.2f);
}

Sequence ResultStagePopup::RewardStar(int curTotalStar) {
  UpdateRandomBox(curTotalStar);
  if (curTotalStar % Data_Manager::STAR_INTERVAL != 0) co_return;
  // The first star lands on the slot after the total. Later ones land one slot further on, which
  // the slide has brought to the same place. Hiding both covers either case.
  for (int slot : {kTotalSlot + 1, kTotalSlot + 2}) rewardIcons[slot]->SetActive(false);
  rewardCoin1000Anim->node().SetActive(true);
  rewardCoin1000Anim->SetTrigger("move");
  co_await NextFrame();
  co_await Until([this] { return rewardCoin1000Anim->IsIn("End"); });
  rewardCoin1000Anim->node().SetActive(false);
  // Asks the same function as the booking, so the amount shown matches the amount added.
  milestoneGold->Set(fmt::format("+{}", MilestoneGold(curTotalStar)));
  milestoneGold->node().parent()->SetActive(true);
  Hub().m_Particle_Manager->PlayEffect(PARTICLEEFFECT::STARGOLDBONUS, m_gold->node().WorldPosition());
}

void ResultStagePopup::MoveReward(int addStar, bool mainRewardOff) {
  for (int slot = 0; slot < kStripSlots; ++slot) {
    // With a total of 10 and nothing added, the slots stand for 7 to 15, and slot 3 for the total
    // itself. With a total of 1, the first three come to -2, -1 and 0 and show no star.
    const int count = oldTotalStar + addStar + slot - kTotalSlot;
    rewardIcons[slot]->SetActive(slot > kTotalSlot && count >= 1 && count % Data_Manager::STAR_INTERVAL == 0);
    rewardStars[slot]->SetEnabled(count >= 1);
  }
  // Keeps the gold of a star that has already landed from coming back with the redraw.
  if (mainRewardOff) rewardIcons[kTotalSlot + 1]->SetActive(false);
}

}  // namespace wc
