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

constexpr Color kColor1 = Rgb(0xc85452);
constexpr Color kColor2 = Rgb(0x96963e);
constexpr Color kColor3 = Rgb(0x52a9dc);
constexpr float kCycleSeconds = 1.2f;

Color Mix(Color from, Color to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share)};
}

Color CycleColor(float time) {
  if (time < 0.3f) return Mix(kColor1, kColor2, time / 0.3f);
  if (time < 0.6f) return Mix(kColor2, kColor3, (time - 0.3f) / 0.3f);
  return Mix(kColor3, kColor1, std::max(time - 0.7f, 0.f) / 0.5f);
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
  stageClicked = false;
  button->onClick = [this] { OnClick(); };
  button->onLook = [this](Button::Look look) { ShowLook(look); };
}

void UIStageItem::SetItem(int stage, int starNum, bool isLock) {
  const bool isCurrent = stage == progress_.lastStage;
  stageIdx_ = stage;
  node().name = fmt::format("stage_{}", stage + 1);
  iconBG->SetActive(isCurrent);
  playTag->SetActive(isCurrent);
  iconBGColor->color = kColor1;
  cycleTime_ = 0;

  missionIconView->sprite = MissionIcon(progress_.MissionOf(stage));
  stageNum->SetNumber(stage + 1);
  stageNum->node().position.y = isLock ? 22 : 8;
  stageNum->style = isLock ? StyleOn(Hue::kGrey, 38) : StyleOn(Hue::kGold, 46);
  if (!isLock && !isCurrent) stageNum->style.outline = LookOfTheme(progress_.theme).numberOutline;
  starView->node().SetActive(!isLock && !isCurrent);
  starView->sprite = fmt::format("themes/stars-{}", starNum);
  button->SetInteractable(!isLock);
  ShowLook(isLock ? Button::Look::kDisabled : Button::Look::kNormal);
}

void UIStageItem::ShowLook(Button::Look look) {
  const bool isPressed = look == Button::Look::kPressed;
  const char* resting = look == Button::Look::kDisabled ? "locked" : iconBG->IsActive() ? "current" : "cleared";
  icon->sprite =
      fmt::format("themes/stage-{}-{}", LookOfTheme(progress_.theme).buttons, isPressed ? "pressed" : resting);
  root->position.y = isPressed ? -10 : 0;
}

void UIStageItem::Update() {
  if (!iconBG->IsActive()) return;
  cycleTime_ = std::fmod(cycleTime_ + Clock::Delta(), kCycleSeconds);
  iconBGColor->color = CycleColor(cycleTime_);
}

void UIStageItem::OnClick() {
  if (stageClicked || Data_Manager::isSceneLoading || Hub().state == MENU_STATE::ALERT) return;
  if (!IsThemeOpen(progress_.theme)) {
    Hub().state = MENU_STATE::ALERT;
    return OpenThemeLockPopup();
  }
  stageClicked = true;
  MainScene().OnStagePlay(stageIdx_);
}

}  // namespace wc
