/*
 * Builds both snapshot popups on one shared panel of slots. The settings popup has a component
 * that connects its slots; the one in a game only limits them to saving.
 */
#include "music/snapshots/my_bgm_popups.h"
#include "music/snapshots/my_bgm_slot.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

using Slots = std::array<Ref<MyBGMSlot>, kSnapshotSlotCount>;

Slots BuildSnapshotPanel(Node& root, const char* title, const char* explanation) {
  Node& panel = PopupFrame(root, {.title = title, .height = 750, .width = 620, .host = 2});
  root.Get<PopupHelper>()->soundEffect = false;
  Label(panel, explanation, kBodyStyle.Sized(27), {0, 252}, {520, 110});
  Slots slots;
  // Rows 160 high at a pitch of 172 leave gaps of 12; the first centres are at 102, -70 and -242.
  for (int id = 0; id < kSnapshotSlotCount; ++id) slots[id] = AddSnapshotSlot(panel, {0, 102 - 172.f * id}, id);
  return slots;
}

}  // namespace

void BuildMyBGMSettingPopup(Node& root) {
  auto& popup = root.Add<MyBGMSettingPopup>();
  popup.slots = BuildSnapshotPanel(root, "MYBGM_MENU_TITLE", "MYBGM_MENU_HOW");
  popup.popupClose = root.Get<PopupClose>();
  // Going back must use the popup's Close, which also returns the hub's state to MENU.
  OnPopupBack(root, [&popup] { popup.Close(); });
}

void BuildMyBGMInGamePopup(Node& root) {
  for (const Ref<MyBGMSlot>& slot : BuildSnapshotPanel(root, "MYBGM_SAVE_TITLE", "MYBGM_SAVE_HOW"))
    slot->forceSave = true;
}

}  // namespace wc
