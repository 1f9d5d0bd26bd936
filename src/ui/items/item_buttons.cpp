/*
 * Carries out the item buttons and holds the checks they share. A handler first makes sure that
 * items are answered and that the player owns one, then spends it, and only then changes the
 * board.
 */
#include "ui/items/item_buttons.h"

#include "board/controller/game_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/top_info.h"
#include "ui/items/count_ups.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

void DeleteAll(int value, ItemType type) {
  if (!ItemsAnswer() || !OwnsOrOpensStore(type)) return;
  const Simulator& model = *Board().currentSimulator;
  // Tested before spending, so the item is kept when the board has no such block or nothing but
  // such blocks.
  if (!model.ExistBlock(value) || model.OnlyExistBlock(value)) return;
  SpendItem(type);
  if (MainSceneScript::mode != GameMode::Stage) ++Hub().m_itemUseCount[static_cast<int>(type)];
  Board().ItemDeleteBlock(value);
}

}  // namespace

bool ItemsAnswer() { return !Hub().isGameOver && Hub().state == MENU_STATE::NONE && !Board().IsDecided(); }

bool OwnsOrOpensStore(ItemType type) {
  if (Profile().GetItemCount(type) > 0) return true;
  Hub().ShowItemStorePopup(type);
  return false;
}

void SpendItem(ItemType type) {
  Profile().UseItem(type);
  // The display reads the count back from the profile, so the profile must be charged first.
  CurrentTopInfo().ItemCountUpdate(type);
  Hub().Play_SFX(SFX::COIN_SOUND);
}

void CountStageUse(ItemType type) {
  if (MainSceneScript::mode != GameMode::Stage) return;
  ++MainSceneScript::StageRecord().itemUseCount[static_cast<int>(type)];
  ++Hub().m_itemUseCount[static_cast<int>(type)];
}

void Button_Manager::Item_Shuffle() {
  if (!ItemsAnswer() || !OwnsOrOpensStore(ItemType::SHUFFLE)) return;
  SpendItem(ItemType::SHUFFLE);
  CountStageUse(ItemType::SHUFFLE);
  Hub().Play_SFX(SFX::MOVE_SOUND);
  Board().ItemShuffle();
}

void Button_Manager::Item_Genarate_2() { DeleteAll(2, ItemType::DEL_2); }

void Button_Manager::Item_Genarate_4() { DeleteAll(4, ItemType::DEL_4); }

void Button_Manager::Item_AddMove() {
  if (!ItemsAnswer() || !OwnsOrOpensStore(ItemType::ADD_MOVE)) return;
  SpendItem(ItemType::ADD_MOVE);
  CountStageUse(ItemType::ADD_MOVE);
  Hub().Play_SFX(SFX::MOVE_SOUND);
  const int moves = Hub().gameSettingDict["ITEM_ADD_MOVE"];
  // The model must gain the moves before the count-up, which works backwards from the moves left.
  // If 5 are added to 3, the board holds 8 and the display counts from 4 to 8.
  Board().ContinueAddMove(moves);
  CountUpAddedMoves(moves);
}

}  // namespace wc
