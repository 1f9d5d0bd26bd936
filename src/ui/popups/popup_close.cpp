/*
 * Closes popups in step with their animation. `Close` and `CloseForce` trigger the exit, and
 * `CloseSequence` waits for it to end, hides the window, restores the menu state, releases the
 * popup and runs the callback. `PopupOpenEvent` uses the same wait to act after an opening.
 */
#include "ui/popups/popup_close.h"

#include "engine/scene/world.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"

namespace wc {
namespace {

void RestoreStateAfterClose() {
  using enum MENU_STATE;
  MENU_STATE& state = Hub().state;
  // These two states step back to the one they were opened from; in all other cases the windows
  // still shown decide.
  if (state == STATS_DESC) {
    state = STATS;
  } else if (state == COLLECT_INFO) {
    state = COLLECT;
  } else {
    // Later entries win: with both "result_popup" and "setting_popup" shown, the state becomes
    // MENU.
    RestoreMenuState({{"item_buy_popup", ITEMSTORE},
                      {"result_popup", RESULT},
                      {"chance_popup", CONTINUE},
                      {"DescriptionWindow", STATS},
                      {"setting_popup", MENU}});
  }
}

}  // namespace

void RestoreMenuState(std::initializer_list<std::pair<std::string_view, MENU_STATE>> windows) {
  Hub().state = MENU_STATE::NONE;
  for (const auto& [name, state] : windows) {
    if (World::FindShown(name)) Hub().state = state;
  }
}

Sequence PopupAnimationPlayed(Ref<Animator> animator) {
  co_await NextFrame();
  co_await NextFrame();  // by now a trigger has taken it out of "End"
  // A missing animator also ends the wait, which could otherwise never finish.
  co_await Until([&] { return !animator || animator->IsIn("End"); });
  co_await NextFrame();
}

void PopupClose::Close() {
  if (IsRunning() && IsAtRest()) CloseForce();
}

void PopupClose::CloseForce() {
  // The flag is set as it is tested, so a second call while closing does nothing. Unlike `Close`,
  // this works during the opening too.
  if (!IsRunning() || std::exchange(startClose_, true)) return;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  animator->SetTrigger("close");
  StartSequence(CloseSequence());
}

void PopupClose::CloseNoSet() {
  noSet_ = true;
  Close();
}

Sequence PopupClose::CloseSequence() {
  co_await PopupAnimationPlayed(animator);
  // Hidden before the state is restored, since `RestoreMenuState` looks for shown windows and
  // would still find this one.
  node().SetActive(false);
  if (!noSet_) RestoreStateAfterClose();
  CloseDestroy();
}

void PopupClose::CloseDestroy() {
  if (popupType != PopupType::NONE) Buttons().PopupCloseInstance(node());
  // The callback is taken out of the member before it runs, so one that it assigns for the next
  // closing is kept.
  if (const auto complete = std::exchange(onCloseComplete, nullptr)) complete();
}

Sequence PopupOpenEvent::AwaitOpening() {
  co_await PopupAnimationPlayed(animator);
  if (openEvent) openEvent();
}

}  // namespace wc
