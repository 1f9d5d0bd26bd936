#include "rewards/results/classic/result_popup.h"

#include "engine/device.h"
#include "engine/draw/text.h"
#include "rewards/daily_missions/mission_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

constexpr float kGoldPerPoint = 0.0025f;

}  // namespace

void ResultPopup::OnEnable() {
  shareBonus->SetActive(Hub().CheckDailyShare());
  Hub().DeleteSaveData();  // first, so that no crash can leave a game that pays again
  Announce();
  KeepBestScore();
  m_Label_Score->SetNumber(Hub().m_Score);
  PayGold();
  m_Character->SetCharacter(Hub().m_currentHighestNum, true);
  Hub().m_Mission_Manager->ReportMission(0, Hub().m_Score);
  Hub().isResultEnd = true;
}

void ResultPopup::KeepBestScore() {
  const int score = Hub().m_Score, best = Settings().GetInt(kHighScoreKey);
  Log(fmt::format("Data_Manager.Instance.m_Score : {}", score));
  Log(fmt::format("HighScore : {}", best));
  m_HighScorePart->SetActive(score > best);
  m_BestScorePart->SetActive(score <= best);
  if (score > best) {
    Settings().SetInt(kHighScoreKey, score);
  } else {
    m_Label_HighScore->Compose([best] { return fmt::format("<size=14>{}</size>\n{}", Phrase("COMMON_06"), best); });
  }
}

void ResultPopup::PayGold() {
  const int gold = Hub().m_GetCoin + static_cast<int>(static_cast<float>(Hub().m_Score) * kGoldPerPoint);
  m_Label_GetCoin->SetNumber(gold);
  if (!Hub().isLoadGameResultOn) Hub().AddCoin(gold);
}

void ResultPopup::GotoMain() {
  Leave([] { Buttons().Button_MainMenu(); });
}

void ResultPopup::GotoRetry() {
  Leave([] { Buttons().Button_Retry(); });
}

void ResultPopup::Leave(std::function<void()> finalStep) {
  if (BeginLeaving() && !YieldToRating(finalStep)) finalStep();
}

void ResultPopup::ShareScore() {
  Buttons().Button_Share();
  shareBonus->SetActive(Hub().CheckDailyShare());
}

}  // namespace wc
