#include "rewards/results/classic/result_popup.h"

#include "engine/device.h"
#include "engine/draw/text.h"
#include "rewards/daily_missions/mission_manager.h"
#include "services/game_service/native_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

constexpr float kGoldPerPoint = 0.0025f;

void ReportGame() {
  Data_Manager::GA_Event_ClassicEnd();
  Data_Manager::GA_Event_ClassicModeItem(Hub().m_itemUseCount, Hub().m_ContinueGold_Count);
  Native_Manager::Instance().ReportScoreAchievements(Hub().m_Score);
}

}  // namespace

void ResultPopup::OnEnable() {
  shareBonus->SetActive(Hub().CheckDailyShare());
  // What may be done twice comes first: until the gold is paid, a crash leaves the game to end again.
  KeepBestScore();
  Hub().m_Mission_Manager->ReportMission(0, Hub().m_Score);
  Hub().m_Mission_Manager->SaveToFile();  // now, as the game may be gone by the end of the frame
  PayGold();

  Announce();
  m_Label_Score->SetNumber(Hub().m_Score);
  m_Character->SetCharacter(Hub().m_currentHighestNum, true);
  ReportGame();
  Hub().isResultEnd = true;
}

void ResultPopup::KeepBestScore() {
  const int score = Hub().m_Score, best = Settings().GetInt(kHighScoreKey);
  Log(fmt::format("Data_Manager.Instance.m_Score : {}", score));
  Log(fmt::format("HighScore : {}", best));
  m_HighScorePart->SetActive(score > best);
  m_HighScoreConfetti->SetActive(score > best);
  m_BestScorePart->SetActive(score <= best);
  if (score > best) {
    Native_Manager::Instance().ReportBestScore(score);  // before the best is stored, which would end a second try
    Settings().SetInt(kHighScoreKey, score);
  } else {
    m_Label_HighScore->Compose([best] { return fmt::format("<size=14>{}</size>\n{}", Phrase("COMMON_06"), best); });
  }
}

void ResultPopup::PayGold() {
  const int gold = Hub().m_GetCoin + static_cast<int>(static_cast<float>(Hub().m_Score) * kGoldPerPoint);
  m_Label_GetCoin->SetNumber(gold);
  Hub().PayClassicResult(gold);
}

void ResultPopup::GotoMain() {
  Leave("HOME", [] { Buttons().Button_MainMenu(); });
}

void ResultPopup::GotoRetry() {
  Leave("RETRY", [] { Buttons().Button_Retry(); });
}

void ResultPopup::Leave(const char* choice, std::function<void()> finalStep) {
  if (BeginLeaving("Classic_Result", choice) && !YieldToRating(finalStep)) finalStep();
}

void ResultPopup::ShareScore() {
  Buttons().Button_Share();
  shareBonus->SetActive(Hub().CheckDailyShare());
}

}  // namespace wc
