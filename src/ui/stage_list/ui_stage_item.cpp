/*
 * Shows one stage on a button that the list reuses for others, and passes a tap on to the main
 * scene. `Awake` prepares the sprites and callbacks, then `SetItem` may be called again and again
 * and has to set every part anew, since the last stage's look is still there. `looksLocked_` and
 * the marker's visibility are the state that `ShowLook` reads to choose the background.
 * `stageClicked` is shared by all the items, so one accepted tap blocks the others too.
 */
#include "ui/stage_list/ui_stage_item.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/clock.h"
#include "state/hub/data_manager.h"
#include "ui/kit/palette.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr Color color1 = Rgb(0xc85452);
constexpr Color color2 = Rgb(0x96963e);
constexpr Color color3 = Rgb(0x52a9dc);
constexpr float kCycleSeconds = 1.2f;

Color Mix(Color from, Color to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share)};
}

// Goes from the first colour to the second in 0.3 s and to the third by 0.6 s, rests there until
// 0.7 s, then returns to the first in 0.5 s. At 0.95 s it is halfway back. The end meets
// `kCycleSeconds`, so the loop has no jump.
Color CycleColor(float time) {
  if (time < 0.3f) return Mix(color1, color2, time / 0.3f);
  if (time < 0.6f) return Mix(color2, color3, (time - 0.3f) / 0.3f);
  // The clamp makes the rest: between 0.6 s and 0.7 s the share would otherwise be negative.
  return Mix(color3, color1, std::max(time - 0.7f, 0.f) / 0.5f);
}

const char* MissionIcon(MapMissionType mission) {
  switch (mission) {
    case MapMissionType::Flag:
      return "icons/mission-flag";
    case MapMissionType::Score:
      return "icons/mission-score";
    case MapMissionType::Fruit:
      return "icons/mission-fruit";
    case MapMissionType::Tile:
      return "icons/mission-tile";
    case MapMissionType::Bush:
      return "icons/mission-bush";
    default:
      return "icons/mission-basic";
  }
}

}  // namespace

void UIStageItem::Awake() {
  // Static, so that the new scene's items accept a tap again after one was taken in the scene
  // before.
  stageClicked = false;
  const auto sprite = [this](const char* look) {
    return Sprite(fmt::format("themes/stage-{}-{}", LookOfTheme(progress_.theme).buttons, look));
  };
  btnNormal = sprite("cleared");
  btnNormalCurrent = sprite("current");
  btnPress = sprite("pressed");
  btnLock = sprite("locked");
  button->onClick = [this] { OnClick(); };
  button->onLook = [this](Button::Look look) { ShowLook(look); };
}

// `stage` counts from zero: stage 11 is shown as 12 and its node is named "stage_12".
void UIStageItem::SetItem(int stage, int starNum, bool isLock) {
  // A theme that is not open shows its stages locked, while those that it would offer still answer with its lock.
  looksLocked_ = isLock || progress_.LooksLocked(stage);
  const bool isCurrent = stage == progress_.lastStage && !looksLocked_;
  stageIdx_ = stage;
  node().name = fmt::format("stage_{}", stage + 1);
  iconBG->SetActive(isCurrent);
  playTag->SetActive(isCurrent);
  if (isCurrent) ColorTween();

  missionIconView->sprite = MissionIcon(progress_.MissionOf(stage));
  stageNum->SetNumber(stage + 1);
  stageNum->node().position.y = looksLocked_ ? 22 : 8;
  stageNum->style = looksLocked_ ? StyleOn(Hue::kGrey, 38) : StyleOn(Hue::kGold, 46);
  // Has to follow the line above, which replaces the whole style. The current stage keeps the
  // outline of the gold style.
  if (!looksLocked_ && !isCurrent) stageNum->style.outline = LookOfTheme(progress_.theme).numberOutline;
  // The stars and the play tag share the same place under the number, so the current stage shows
  // the tag and no stars.
  starView->node().SetActive(!looksLocked_ && !isCurrent);
  starView->sprite = fmt::format("themes/stars-{}", starNum);
  // Uses `isLock` and not `looksLocked_`, so that a stage of a theme that is not open can still be
  // tapped and reach the popup in `OnClick`.
  button->SetInteractable(!isLock);
  // Comes last, because it reads `looksLocked_` and the marker's state set above.
  ShowLook(isLock ? Button::Look::kDisabled : Button::Look::kNormal);
}

void UIStageItem::ShowLook(Button::Look look) {
  const bool isPressed = look == Button::Look::kPressed;
  const Sprite& resting = looksLocked_ ? btnLock : iconBG->IsActive() ? btnNormalCurrent : btnNormal;
  // A stage that looks locked still sinks when pressed but keeps its locked picture.
  icon->sprite = isPressed && !looksLocked_ ? btnPress : resting;
  root->position.y = isPressed ? -10 : 0;
}

void UIStageItem::ColorTween() {
  cycleTime_ = 0;
  iconBGColor->color = color1;
}

void UIStageItem::Update() {
  if (!iconBG->IsActive()) return;
  // The remainder is carried over, so the pace stays even: 1.19 s plus 0.03 s goes on from 0.02 s.
  cycleTime_ = std::fmod(cycleTime_ + Clock::Delta(), kCycleSeconds);
  iconBGColor->color = CycleColor(cycleTime_);
}

void UIStageItem::OnClick() {
  if (stageClicked || Data_Manager::isSceneLoading || Hub().state == MENU_STATE::ALERT) return;
  // Tapping a theme that is not open leaves `stageClicked` alone, so it does not use up the one
  // tap. The ALERT state is what blocks further taps meanwhile.
  if (!progress_.isOpen) {
    Hub().state = MENU_STATE::ALERT;
    return OpenThemeLockPopup();
  }
  stageClicked = true;
  SelectStage(stageIdx_);
}

void UIStageItem::SelectStage(int idx) { MainScene().OnStagePlay(idx); }

}  // namespace wc
