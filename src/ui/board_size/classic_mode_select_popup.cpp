/*
 * Decides which classic boards are open from the profile's cell counts, and starts the chosen one
 * or explains the lock.
 */
#include "ui/board_size/classic_mode_select_popup.h"

#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "state/hub/game_context.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

// Slots follow the powers of two, less one: 2048 is 2 to the 11th, in slot 10.
constexpr int kSlotOf2048 = 10;
constexpr int kSlotOf4096 = 11;

}  // namespace

bool ClassicModeSelectPopup::IsOpen(MAPSIZE size) {
  return size == MAPSIZE::MAP_4x4 || Profile().numCell[size == MAPSIZE::MAP_5x5 ? kSlotOf2048 : kSlotOf4096] != 0;
}

void ClassicModeSelectPopup::Awake() {
  btn4x4->onClick = [this] { Choose(MAPSIZE::MAP_4x4); };
  btn5x5->onClick = [this] { Choose(MAPSIZE::MAP_5x5); };
  btn6x6->onClick = [this] { Choose(MAPSIZE::MAP_6x6); };
  // The padlocks are set here only, while `Choose` asks the profile again at each tap.
  Unlock5x5->SetActive(!IsOpen(MAPSIZE::MAP_5x5));
  Unlock6x6->SetActive(!IsOpen(MAPSIZE::MAP_6x6));
}

void ClassicModeSelectPopup::Choose(MAPSIZE size) {
  if (!IsOpen(size)) return ShowHint(size);
  // A popup that is still opening refuses to close, and would be left standing over the game.
  if (!node().Get<PopupClose>()->IsAnimatorEnd() || std::exchange(isLaunch_, true)) return;
  MainScene().OnSelectClassicMode(size);
}

void ClassicModeSelectPopup::ShowHint(MAPSIZE size) {
  const bool isFive = size == MAPSIZE::MAP_5x5;
  unlockAnimal1->SetActive(isFive);
  unlockAnimal2->SetActive(!isFive);
  textUnlock->SetPhrase(isFive ? "MODE_01" : "MODE_02");
  animUnlock->SetTrigger("open");
}

}  // namespace wc
