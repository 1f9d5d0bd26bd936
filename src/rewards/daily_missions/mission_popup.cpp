#include "rewards/daily_missions/mission_popup.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "rewards/daily_missions/mission_manager.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

Mission_Manager& Missions() { return *Hub().m_Mission_Manager; }

void Show(const MissionPopup::Prize& prize, bool isEarned, bool isPaid) {
  prize.medal->SetActive(isPaid);
  prize.button->node().SetActive(!isPaid);
  prize.button->SetInteractable(isEarned);
}

}  // namespace

void MissionPopup::OnEnable() {
  Hub().state = MENU_STATE::DAILY_MISSION;
  ShowPrizes();
  Missions().MissionMark(false);
}

void MissionPopup::ShowPrizes() {
  const std::vector<MissionDataFile>& missions = Missions().m_CurrentMission;
  for (int i = 0; i < kDailyMissionCount; ++i) Show(m_MissionSession[i], missions[i].isCleared, missions[i].isRewarded);
  Show(m_MissionAllClear, std::ranges::all_of(missions, &MissionDataFile::isRewarded), Missions().isRewardAllClear);
}

void MissionPopup::ClickButton(int idx) {
  MissionDataFile& mission = Missions().m_CurrentMission[idx];
  Hub().Play_SFX(SFX::REWARDCLICK);
  mission.isRewarded = mission.isCleared = 1;
  Missions().SaveToFile();
  Missions().MissionMark(false);
  Pay(m_MissionSession[idx], mission.RewardCoin);
  Data_Manager::GA_Event_Service("Gold_reward", "GD_CLASSIC_MISSION");
}

void MissionPopup::ClickAllClearButton() {
  Missions().isRewardAllClear = true;
  Pay(m_MissionAllClear, Hub().gameSettingDict["DAILY_MISSION_REWARD"]);
  Missions().SaveToFile();
  Data_Manager::GA_Event_Service("Gold_reward", "GD_CLASSIC_MISSION_ALL");
}

void MissionPopup::Pay(const Prize& prize, int gold) {
  Hub().AddCoinData(gold);
  Hub().CoinFly(prize.button->node().WorldPosition(), m_CoinDesPos->WorldPosition(), true);
  ShowPrizes();
}

void MissionPopup::Close() {
  if (!closer->IsAnimatorEnd() || closer->isClosing()) return;
  Hub().state = MENU_STATE::NONE;
  closer->CloseNoSet();
}

}  // namespace wc
