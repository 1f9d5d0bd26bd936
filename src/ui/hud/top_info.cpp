/*
 * Chooses the display that fits the current game mode and keeps its item buttons and counts in
 * step with the profile. Setup goes over all the item kinds, so that buttons the display does not
 * offer are hidden, while count updates go over its own items alone.
 */
#include "ui/hud/top_info.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/classic/ui_classic_info.h"
#include "ui/hud/stage/ui_stage_info.h"
#include "ui/items/item_look.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {

TopInfo& CurrentTopInfo() {
  if (MainSceneScript::mode == GameMode::Classic) return *Hub().m_TopInfo_Classic;
  return *Hub().m_TopInfo_Stage;
}

void Button_Manager::Init() {
  CurrentTopInfo().ItemSetup();
  m_MissionClassicBtn->onClick = [this] { OnMissionButton(); };
  SetFirstIcon();
}

Ref<Button>& TopInfo::ItemButton(ItemType type) {
  // The array holds addresses of members, so the returned reference stays valid after the
  // temporary is gone. Its order must follow the numeric values of ItemType, as must that of the
  // labels below.
  return *std::array{&m_Item_shuffle, &m_Item_2, &m_Item_4, &m_Item_AddMove, &m_Item_Hammer}[static_cast<int>(type)];
}

Ref<Text>& TopInfo::ItemLabel(ItemType type) {
  const std::array labels{&m_Item_shuffleTxt, &m_Item_2Txt, &m_Item_4Txt, &m_Item_AddMoveTxt, &m_Item_HammerTxt};
  return *labels[static_cast<int>(type)];
}

void TopInfo::ItemSetup() {
  for (const ItemType type : kAllItems) ItemButton(type)->node().SetActive(std::ranges::count(Items(), type) > 0);
  ItemCountUpdateAll();
}

void TopInfo::ItemCountUpdate(ItemType type) {
  ShowItemCount(*ItemLabel(type), Profile().GetItemCount(type), InvitesToBuy());
}

void TopInfo::ItemCountUpdateAll() {
  for (const ItemType type : Items()) ItemCountUpdate(type);
}

void TopInfo::ShowGain(int points) {
  m_ScoreAddZoomAnim->SetTrigger("action");
  m_ScoreAddAnimation->Set(fmt::format("+ {}", points));
  m_ScoreAddJumpingAnim->node().SetActive(true);
  m_ScoreAddJumpingAnim->SetTrigger("action");
}

}  // namespace wc
