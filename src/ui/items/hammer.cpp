/*
 * Arms the hammer from its button, then either strikes a block or a floor cell with it or cancels.
 * The flag item_hammer_waiting marks it as armed, and strikes are ignored without it. Striking and
 * cancelling both pass through Disarm, which hides the hint at once but gives swipes back later.
 */
#include "board/controller/game_manager.h"
#include "board_view/grid/bg_panel_script.h"
#include "engine/motion/tween.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/items/item_buttons.h"
#include "ui/popups/popup_helper.h"
#include "ui/tutorial/ui_tutorial.h"

namespace wc {
namespace {

constexpr float kRestSeconds = 1;

bool IsLent() { return UITutorial::currentTutorial; }

// Swipes come back after a rest, unless a popup or the hammer itself holds them off again by then.
void Disarm() {
  Node& hint = *Buttons().m_ItemUsePopup;
  hint.SetActive(false);
  Buttons().item_hammer_waiting = false;
  CancelTweens(hint);
  DelayedCall(hint, kRestSeconds, [] {
    if (PopupHelper::popupStack.empty() && !Buttons().item_hammer_waiting) Hub().cannotMove = false;
  });
}

}  // namespace

void Button_Manager::Item_Hammer() {
  // A lent hammer skips the ownership test, so a tutorial never opens the store here.
  if (!ItemsAnswer() || !(IsLent() || OwnsOrOpensStore(ItemType::HAMMER))) return;
  m_ItemUsePopup->SetActive(true);
  item_hammer_waiting = Hub().cannotMove = true;
}

void Button_Manager::cancel_item_hammer() {
  Disarm();
  Hub().Play_SFX(SFX::NOTMOVE_2);
}

void Button_Manager::do_item_hammer(const SimCell& cell) {
  if (!item_hammer_waiting) return;
  // ItemBomb acts inside the condition, so a decided board must be ruled out first. A refused
  // strike cancels without spending anything.
  if (Board().IsDecided() || !Board().ItemBomb(cell.position.x, cell.position.y)) return cancel_item_hammer();
  Disarm();
  // SpendItem plays this sound itself, so only the lent hammer needs it here.
  IsLent() ? Hub().Play_SFX(SFX::COIN_SOUND) : SpendItem(ItemType::HAMMER);
}

void Button_Manager::do_item_hammerBlock(const BGPanel_Script& cell) {
  if (!item_hammer_waiting) return;
  if (Board().IsDecided() || cell.floor <= 0) return cancel_item_hammer();
  Disarm();
  Board().ItemBombFloor(cell.x, cell.y);
  SpendItem(ItemType::HAMMER);
  CountStageUse(ItemType::HAMMER);
}

void Button_Manager::InvokeBombSound() { Hub().Play_SFX(SFX::BOMB); }

}  // namespace wc
