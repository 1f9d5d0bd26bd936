/*
 * Shows the day's missions with their prizes and pays them out. The state lives in
 * Mission_Manager; ShowPrizes derives the buttons and medals from it, on opening and again after
 * each payment. A click first marks the prize as paid there and in the profile, and then Pay adds
 * the gold, saves and redraws.
 */
#include "rewards/daily_missions/mission_popup.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "rewards/daily_missions/mission_manager.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

Mission_Manager& Missions() { return *Hub().m_Mission_Manager; }

// Three looks: a dead button while unearned, a live one once earned, and the medal in its place
// once paid.
void ShowPrize(Button& button, Node& medal, bool isEarned, bool isPaid) {
  medal.SetActive(isPaid);
  button.node().SetActive(!isPaid);
  button.SetInteractable(isEarned);
}

}  // namespace

void MissionPopup::OnEnable() {
  Hub().state = MENU_STATE::DAILY_MISSION;
  ShowPrizes();
  // Opening the popup counts as having seen the news, so the marks go even while a prize still
  // waits.
  Missions().MissionMark(false);
}

void MissionPopup::ShowPrizes() {
  const std::vector<MissionDataFile>& missions = Missions().m_CurrentMission;
  // Indexes the list without a check, so it must hold at least kDailyMissionCount missions.
  for (int i = 0; i < kDailyMissionCount; ++i) {
    ShowPrize(*m_MissionButton[i], *m_MissionMedal[i], missions[i].isCleared == 1, missions[i].isRewarded == 1);
  }
  // Counts paid missions, not cleared ones: the last single prize has to be taken before this one
  // opens.
  const bool areAllPaid = std::ranges::count(missions, 1, &MissionDataFile::isRewarded) == kDailyMissionCount;
  ShowPrize(*m_MissionAllClear, *m_MissionAllComplete, areAllPaid, Missions().isRewardAllClear);
}

void MissionPopup::ClickButton(int idx) {
  MissionDataFile& mission = Missions().m_CurrentMission[idx];
  Hub().Play_SFX(SFX::REWARDCLICK);
  mission.isRewarded = mission.isCleared = 1;
  Missions().MissionMark(false);
  // Must come before Pay, whose AddCoinData stores this note together with the gold.
  Missions().NotePaid(idx);
  Pay(*m_MissionButton[idx], mission.RewardCoin, "GD_CLASSIC_MISSION");
}

void MissionPopup::ClickAllClearButton() {
  Missions().isRewardAllClear = true;
  Missions().NotePaid(kDailyMissionCount);
  Pay(*m_MissionAllClear, Hub().gameSettingDict["DAILY_MISSION_REWARD"], "GD_CLASSIC_MISSION_ALL");
}

void MissionPopup::Pay(const Button& button, int gold, const char* reportName) {
  Hub().AddCoinData(gold);  // and the note of its payment, in one write
  // Written after the profile: if the process dies in between, TakePaymentsFromProfile restores
  // the paid flag at the next start.
  Missions().SaveToFile(Durability::kFlushed);
  Data_Manager::GA_Event_Service("Gold_reward", reportName);
  Hub().CoinFly(button.node().WorldPosition(), m_CoinDesPos->WorldPosition(), true);
  // Swaps the button for its medal, and after the last mission enables the all-clear button.
  ShowPrizes();
}

bool MissionPopup::IsPlaying() const { return !node().Get<PopupClose>()->IsAtRest(); }

void MissionPopup::Close() {
  // A close during the opening or closing movement is ignored, and the hub's state stays as it
  // was.
  if (IsPlaying()) return;
  Hub().state = MENU_STATE::NONE;
  node().Get<PopupClose>()->CloseNoSet();
}

}  // namespace wc
