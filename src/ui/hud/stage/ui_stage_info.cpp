/*
 * Drives the stage display: it turns the score into gauge and stars, and prepares boxes, item
 * buttons and the difficulty line for a stage. SetTartgetScore has to come before the scores, and
 * it also forgets the stars earned so far. ShowScore passes a value to MissionInfo and then to the
 * gauge, while GetLastStar goes by the hub's score.
 */
#include "ui/hud/stage/ui_stage_info.h"

#include <algorithm>
#include <cmath>

#include "board_view/effects/particle_manager.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "state/hub/data_manager.h"
#include "ui/hud/goals/mission_info.h"
#include "ui/items/item_look.h"
#include "ui/kit/gauge.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/stage_list/stage_title.h"

namespace wc {
namespace {

// How far `value` is along the way; a way of no length is complete.
float ShareOf(float value, float from, float to) {
  // The test also keeps two equal targets from dividing by zero.
  return to > from ? std::clamp((value - from) / (to - from), 0.f, 1.f) : 1;
}

}  // namespace

void UIStageInfo::ShowStageNumber(int number) { SetStageTitle(*stageText, number); }

void UIStageInfo::SetTartgetScore(float t1, float t2, float t3) {
  targetScore = {t1, t2, t3};
  getStar = {};
}

void UIStageInfo::SetScoreGuage(float score) {
  const float s = std::min(score, targetScore[2]);
  const int next = s <= targetScore[0] ? 0 : s <= targetScore[1] ? 1 : 2;  // the star that the gauge is heading for
  // A star is earned at exactly its target. With targets 100, 200 and 300, a score of 100 gives
  // `next` 0 and `earned` 1, 150 gives 1 and 1, and 300 gives 2 and 2, since the third star is
  // left to GetLastStar.
  const int earned = next + (next < 2 && s == targetScore[next]);
  for (int idx = 0; idx < kStarCount; ++idx) ShowStar(idx, idx < earned);
  for (int idx = std::max(next - 1, 0); idx < earned; ++idx) GetStar(idx);

  const float along = ShareOf(s, next ? targetScore[next - 1] : 0, targetScore[next]);
  // With those targets 150 is halfway between the first two stars, so the gauge fills to halfway
  // between 60 / 220 and 135 / 220, about 0.44.
  m_scoreGauge->SetShare(std::lerp(next ? kStarShares[next - 1] : 0, kStarShares[next], along));
}

void UIStageInfo::GetLastStar() {
  if (Hub().m_Score < targetScore[2]) return;
  ShowStar(2, true);
  GetStar(2);
}

// A count-up that is still running must not put out the third star again.
void UIStageInfo::ShowStar(int idx, bool isEarned) {
  stars[idx]->sprite = sprireStar[isEarned || getStar[idx] ? 0 : 1];
}

void UIStageInfo::GetStar(int idx) {
  // A count-up calls this again and again; the flag lets effect and bump play once, until new
  // targets clear it.
  if (std::exchange(getStar[idx], true)) return;
  Hub().m_Particle_Manager->PlayEffect(PARTICLEEFFECT::GETSTAR, stars[idx]->node().WorldPosition());
  stars[idx]->node().Get<Animator>()->SetTrigger("action");
}

void UIStageInfo::ShowScore(double value) {
  stageMissionInfo->UpdateScore(static_cast<int>(value));
  SetScoreGuage(static_cast<float>(value));
}

void UIStageInfo::ItemSetup() {
  // The theme serves as an index into three sprites, so it has to be 0, 1 or 2.
  moveBox->sprite = moveBoxSprite[Profile().currentTheme()];
  missionBox->sprite = missionBoxSprite[Profile().currentTheme()];
  ShowDifficulty();
  const StageData& stage = Hub().m_StageData;
  m_Item_shuffle->SetInteractable(!stage.itemLimit_Shuffle);
  m_Item_AddMove->SetInteractable(!stage.itemLimit_AddMove);
  m_Item_Hammer->SetInteractable(!stage.itemLimit_Hammer);
  TopInfo::ItemSetup();
}

void UIStageInfo::ShowDifficulty() {
  constexpr const char* kLevels[kLevelCount]{"HARD", "NORMAL", "EASY"};
  const int failCount = MainSceneScript::StageRecord().failCount;
  // The same index picks the move limit in MissionInfo::OnEnable: 0 is HARD and 2 is EASY.
  m_debugLevel->Set(fmt::format("난이도 : {} , 실패 : {}", kLevels[Hub().stageLevel], failCount));
}

std::span<const ItemType> UIStageInfo::Items() const { return kStageItems; }

}  // namespace wc
