/*
 * Runs the popup of a cleared stage. `OnEnable` books the clear first and starts the animations
 * afterwards, which work from the totals as they stood before the booking. The three buttons meet
 * in `Leave`, which locks the screen, lets the rate prompt or a theme offer step in, and otherwise
 * runs the chosen final step.
 */
#include "rewards/results/stage/result_stage_popup.h"

#include "board/controller/game_manager.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/clock.h"
#include "engine/widgets/button.h"
#include "music/beat/sound_manager.h"
#include "rewards/random_box/gauge/box_meter.h"
#include "services/game_service/native_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/messages/basic_popup.h"
#include "ui/stage_list/stage_title.h"
#include "ui/stage_list/ui_hard_mode.h"

namespace wc {
namespace {

constexpr int kFirstClearGold = 30;
constexpr float kCountSeconds = 2.5f;

// Tests the highest threshold first, and a clear is worth at least one star. With thresholds of
// 1000 and 2000, a score of 1500 gives 2 and a score of 400 gives 1.
int StarsFor(int score, const StageData& stage) {
  return score >= stage.clearStar3 ? 3 : score >= stage.clearStar2 ? 2 : 1;
}

const char* DifficultyWord(int level) { return level == 0 ? "HARD" : level == 1 ? "NORMAL" : level == 2 ? "EASY" : ""; }

// Accepting leads to the stage list, whichever way the player had chosen; declining leads back to the result.
void OfferTheme() {
  const PopupType notice = UIHardMode::CheckHardMode() ? PopupType::HARD_OPEN : PopupType::JUNGLE_OPEN;
  auto& offer = Buttons().PopupInstantiate<BasicPopup>(notice);
  offer.OnAccept = [] {
    UIHardMode::IsHardmodeAction = true;
    Buttons().Button_MainMenu();
  };
  // Undoes what `BeginLeaving` did, the lock and the stopped music, so the result's buttons work
  // again.
  offer.OnCloseComplete = [] {
    Data_Manager::isSceneLoading = false;
    Music().SetStop(false);
  };
}

}  // namespace

int MilestoneGold(int totalStar) {
  // Zero needs its own test, because it divides evenly by any interval and would pass for a
  // milestone.
  if (totalStar < 1 || totalStar % Data_Manager::STAR_INTERVAL != 0) return 0;
  return Hub().gameSettingDict[totalStar % 50 == 0 ? "GOLD_STAR_50" : "GOLD_STAR_10"];
}

void ResultStagePopup::OnEnable() {
  const int stageNumber = MainSceneScript::stageNum + 1;
  const int star = StarsFor(Hub().m_Score, Hub().m_StageData);
  // A copy, not a reference: `BookClear` changes the record, and the old score and stars are still
  // needed to judge a new best and to choose the stars that fly. `oldTotalStar` is kept for the
  // same reason.
  const ScoreData before = MainSceneScript::StageRecord();
  oldTotalStar = Profile().totalStar;
  BookClear(star);
  Announce();
  // Sent after the booking, so the report carries the updated record.
  Data_Manager::GA_Event_Clear(MainSceneScript::StageRecord());
  Data_Manager::GA_Event_EndItem(Hub().m_itemUseCount, Hub().m_ContinueGold_Count);
  if (!MainSceneScript::IsTrial()) Native_Manager::Instance().ReportBestStage(stageNumber);

  SetStageTitle(*m_stage, stageNumber);
  m_debugMoveLeft->Set(fmt::format("남은이동수 : {} : {}", Board().GetLeftMove(), DifficultyWord(Hub().stageLevel)));
  m_totalstar->SetNumber(oldTotalStar);
  MoveReward(0, false);
  UpdateRandomBox(oldTotalStar);
  // `stageNumber` counts from 1, so on stage 100 of 100 there is no next stage and the button is
  // off.
  nextBtn->SetInteractable(stageNumber < Data_Manager::StageCount());
  // An equal score is no new best.
  CountScore(Hub().m_Score > before.score);
  // Started under a name so that `Leave` can stop it.
  StartSequence(StopMusic(), "StopMusic");
  StartSequence(ClearAnimation(star, before.star));
}

void ResultStagePopup::BookClear(int star) {
  ScoreData& record = MainSceneScript::StageRecord();
  const auto seconds = static_cast<std::int64_t>(Clock::Now() - Hub().stageStartTime);
  ++record.clearCount;
  record.totalPlayTime += seconds;
  record.clearPlayTime += seconds;
  record.score = std::max(record.score, Hub().m_Score);

  int gold = record.star == 0 ? kFirstClearGold : 0;
  // Shows the first-clear gold alone. What a milestone adds goes into `gold` below and is shown by
  // its own tag.
  m_gold->SetNumber(gold);
  // Goes star by star so that no milestone is jumped over. A record of 1 bettered to 3 with a
  // total of 49 tests 50 and 51; adding 2 at once would test 51 alone. With no better star count
  // the loop does not run, and the record keeps its stars.
  for (; record.star < star; ++record.star) gold += MilestoneGold(++Profile().totalStar);
  Profile().UpdateLastOpenLevel();
  Hub().AddCoin(gold);  // which saves all of the above with it
}

void ResultStagePopup::CountScore(bool isBest) {
  // Over a share rather than the score itself, which a float cannot hold exactly.
  const auto show = [this](double share) { m_score->SetNumber(static_cast<long long>(Hub().m_Score * share)); };
  show(0);
  // The bump, the sound and the new-best tag wait for the end of the count, so the tag does not
  // give the outcome away.
  TweenValue(node(), 0, 1, kCountSeconds, show).With(Ease::kInOutQuad).Then([this, isBest] {
    Hub().Play_SFX(SFX::ADD_SCORE_BONUS);
    m_score->node().Get<Animator>()->SetTrigger("action");
    newBest->SetActive(isBest);
  });
}

// The fanfare has the stage to itself.
Sequence ResultStagePopup::StopMusic() {
  Music().SetStop(true);
  co_await Seconds(1);
  Music().SetStop(false);
}

void ResultStagePopup::UpdateRandomBox(int star) {
  // `star` is the total shown so far, which trails the booked one while stars fly. With 12 shown,
  // 14 booked and 10 used, the gauge gets 2 unspent and 2 still to come.
  const int unspent = star - Profile().usedStar;
  boxMeter->Show(unspent, Profile().totalStar - star);
  boxMeter->btnOpen->SetInteractable(unspent >= Data_Manager::STAR_INTERVAL);
}

void ResultStagePopup::OpenRandomBox() {
  if (!HasRandomBox()) return;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  Buttons().PopupInstantiate(PopupType::GIFTBOX_RANDOM);
}

void ResultStagePopup::GotoMain() {
  Leave("HOME", [] { Buttons().Button_MainMenu(); });
}

void ResultStagePopup::GotoNext() {
  Leave("NEXT", [] { Buttons().Button_Next(); });
}

void ResultStagePopup::GotoRetry() {
  Leave("RETRY", [] { Buttons().Button_Retry(); });
}

void ResultStagePopup::Leave(const char* choice, std::function<void()> finalStep) {
  if (!BeginLeaving("Success", choice)) return;
  // Within its first second `StopMusic` is still waiting to turn the music on again, which would
  // undo the stop made by `BeginLeaving`.
  StopSequence("StopMusic");
  // When the prompt takes over, it holds the final step and the theme offer is passed over.
  if (YieldToRating(finalStep)) return;
  UIHardMode::CheckOpen() ? OfferTheme() : finalStep();
}

}  // namespace wc
