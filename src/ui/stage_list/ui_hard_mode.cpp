/*
 * Decides from the profile which theme can be opened, leads the player from the notice through the
 * unlock to the saved result, and switches themes. `OpenWelcomePopup` leads to `PlayUnlock`, whose
 * end calls `SetOpen`. The two static flags carry a choice over a reload of the scene, and each is
 * cleared by the method that uses it up.
 */
#include "ui/stage_list/ui_hard_mode.h"

#include "board_view/effects/animation_end.h"
#include "engine/input/event_system.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/static_reset.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/messages/basic_popup.h"
#include "ui/stage_list/theme.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

constexpr int kHardStageThatOpensJungle = 49;

const StaticReset reset([] { UIHardMode::IsHardmodeAction = UIHardMode::IsHardmodeMoveAction = false; });

}  // namespace

bool UIHardMode::CheckHardMode() { return Profile().canHardMode() && !Profile().isHardModeOpened(); }

bool UIHardMode::CheckJungleMode() {
  return Profile().lastHOpenLevel >= kHardStageThatOpensJungle && !Profile().isTheme3ModeOpened();
}

void UIHardMode::Visible(bool isShow) {
  particle->SetActive(isShow);
  if (!isShow) return;
  // A switch just made takes precedence and is used up here, so "in" plays once.
  // `IsHardmodeAction` is only read, because `OpenWelcomePopup` still needs it and clears it; this
  // call has to come first for the card to start hidden.
  btnAnimator->SetTrigger(std::exchange(IsHardmodeMoveAction, false) ? "in" : IsHardmodeAction ? "hide" : "open");
}

void UIHardMode::OpenWelcomePopup() {
  // An offer that was already accepted needs no second notice.
  if (std::exchange(IsHardmodeAction, false)) return PlayUnlock();
  if (!CheckOpen()) return;
  const PopupType notice = CheckHardMode() ? PopupType::HARD_OPEN : PopupType::JUNGLE_OPEN;
  Buttons().PopupInstantiate<BasicPopup>(notice).OnCloseComplete = [self = Ref(*this)] {
    if (self) self->PlayUnlock();
  };
}

void UIHardMode::PlayUnlock() {
  Node& popup = Buttons().PopupInstantiate(PopupType::HARD_UNLOCK);
  // The theme opens before the popup closes. If the switch is gone by then, the popup is still
  // closed but nothing is opened.
  popup.Get<AnimEndDeactive>()->onComplete = [self = Ref(*this), &popup] {
    if (self) self->SetOpen();
    Buttons().PopupCloseInstance(popup);
  };
  btnAnimator->SetTrigger("hide");
}

// Opens one theme per call: with both earned, the jungle theme stays earned and is announced at a
// later start.
void UIHardMode::SetOpen() {
  if (CheckHardMode()) {
    Profile().SetHardModeOpened(true);
  } else if (CheckJungleMode()) {
    Profile().SetTheme3ModeOpened(true);
  }
  Profile().Save();
  btnAnimator->SetTrigger("in");
}

void UIHardMode::ChangeMode() {
  // A stage that is being entered would otherwise be taken from the next theme, open or not.
  if (std::exchange(Data_Manager::isSceneLoading, true)) return;
  // Wraps round at the end: with three themes, 0 leads to 1, 1 to 2 and 2 back to 0.
  MakeThemeCurrent((Profile().currentTheme() + 1) % kThemeCount);
  EventSystem::Get().SetEnabled(false);
  // Both flags become true only if the switch was made on the stage list; from elsewhere both
  // become false.
  MainSceneScript::isDirectGame = IsHardmodeMoveAction = MainSceneScript::mode == GameMode::StageSelect;
  btnAnimator->SetTrigger("go");
  // Half a second lets the "go" animation, 0.45 s long, finish first.
  DelayedCall(node(), 0.5f, [] { UILoader::OpenMainMenu(); });
}

}  // namespace wc
