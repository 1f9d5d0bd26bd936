/*
 * Runs a box from the first tap to the payment. A tap starts `OpenInTurn`, which draws a chest,
 * waits for its animation, shows the prize popup and waits for that to close before it goes on.
 * `GetReward` then spends the stars, grants the prizes and pays the gold.
 */
#include "rewards/random_box/random_box_popup.h"

#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "rewards/random_box/gauge/random_box_info.h"
#include "rewards/random_box/random_box_get_popup.h"
#include "rewards/results/stage/result_stage_popup.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/top_info.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

// Indexed like `randomBoxItem`, so both must keep the same order.
constexpr const char* kChestReportNames[]{"GD_MAIN_STAR_B", "GD_MAIN_STAR_S", "GD_MAIN_STAR_G"};

void RefreshGauges() {
  if (Node* result = World::FindShown(PopupAddress(PopupType::RESULT_STAGE))) {
    result->Get<ResultStagePopup>()->UpdateRandomBox(Profile().totalStar);
  }
  RandomBoxInfo::UpdateRandomInfo();
}

}  // namespace

void RandomBoxPopup::OnEnable() {
  // Rounds down to whole intervals: if the interval were 20, 47 stars would show as 40.
  totalStar->SetNumber(Profile().totalStar - Profile().totalStar % Data_Manager::STAR_INTERVAL);
  boxDesc->SetPhrase("BOX_ALL_01");
  for (const auto& chest : randomBoxItem) chest->Create();
  ShowControls(true);
}

void RandomBoxPopup::ShowGift(int chest) { StartSequence(OpenInTurn(chest, chest)); }

void RandomBoxPopup::GetAll() { StartSequence(OpenInTurn(0, std::ssize(randomBoxItem) - 1)); }

Sequence RandomBoxPopup::OpenInTurn(int first, int last) {
  // A chest that opened while the box was closing would show a prize that is never granted.
  if (oneTimeStart || popupClose->isClosing()) co_return;
  // Sets `oneTimeStart` before the first wait, so a second tap's sequence ends at the check above.
  ShowControls(false);
  for (int index = first; index <= last; ++index) {
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    // Marks the chest as open and skips it if it already was, so no chest draws twice.
    if (std::exchange(typeClear[index], true)) continue;
    RandomBoxItem& chest = *randomBoxItem[index];
    chest.Reward();
    Data_Manager::GA_Event_Service("Gold_reward", kChestReportNames[index]);
    co_await Until([&] { return chest.IsChestOpenEnd(); });
    // Cleared before the popup exists; a `true` left by the previous chest would end the wait
    // below at once.
    continueNext = false;
    auto& prize = Buttons().PopupInstantiate<RandomBoxGetPopup>(PopupType::GIFTBOX_RANDOM_GET);
    prize.OpenGetPopup(randomBoxItem, index, *this);
    co_await Until([this] { return continueNext; });
  }
  ShowControls(true);
}

void RandomBoxPopup::ShowControls(bool isIdle) {
  const bool isAnyOpen = std::ranges::count(typeClear, true) > 0;
  oneTimeStart = !isIdle;
  btnClose->SetActive(isIdle);
  // This button and the collect button share one place, so at most one of them may be active.
  btnGetAll->SetActive(isIdle && !isAnyOpen);
  btnGetResult->SetActive(isIdle && isAnyOpen);
  for (std::size_t i = 0; i < touches.size(); ++i) touches[i]->SetActive(isIdle && !typeClear[i]);
}

void RandomBoxPopup::GetReward() {
  if (std::exchange(isRewardStart, true)) return;
  Hub().Play_SFX(SFX::REWARDCLICK);
  popupClose->CloseForce();

  Profile().usedStar += Data_Manager::STAR_INTERVAL;
  int gold = 0;
  // Unopened chests are safe to include: `Create` left them with no gold and no reward.
  for (const auto& chest : randomBoxItem) {
    gold += chest->lastRewardGold;
    chest->RewardComplete();
  }
  // Comes after the stars and prizes are set, so that the write includes them.
  Hub().AddCoinData(gold);  // the one write

  RefreshGauges();
  CurrentTopInfo().ItemCountUpdateAll();
  if (gold > 0 && MainScene().stageContents->IsActive()) Hub().AddCoin(0);
}

void RandomBoxPopup::Close() {
  if (oneTimeStart || popupClose->isClosing()) return;
  // An active collect button means that a chest is open, so leaving collects its prize instead of
  // dropping it.
  btnGetResult->IsActive() ? GetReward() : popupClose->Close();
}

}  // namespace wc
