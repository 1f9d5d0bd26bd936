/*
 * Keeps a list of the live gauges so that one static call can redraw them all from the unspent
 * stars. A gauge joins in `Awake`, leaves in `OnDestroy`, and also refreshes itself when enabled.
 */
#include "rewards/random_box/gauge/random_box_info.h"

#include "engine/draw/text.h"
#include "rewards/random_box/gauge/box_meter.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

std::vector<RandomBoxInfo*> randomBoxList;

}  // namespace

void RandomBoxInfo::Awake() { randomBoxList.push_back(this); }

// The list holds bare pointers, so a destroyed gauge left in it would be followed by the next
// `UpdateRandomInfo`.
void RandomBoxInfo::OnDestroy() { std::erase(randomBoxList, this); }

void RandomBoxInfo::UpdateRandomInfo() {
  for (RandomBoxInfo* info : randomBoxList) info->UpdateInfo();
}

void RandomBoxInfo::UpdateInfo() {
  meter->Show(UnspentStars());
  description->SetPhrase(HasRandomBox() ? "MAIN_06" : "MAIN_05");
}

void RandomBoxInfo::RewardOpen() {
  if (Data_Manager::isSceneLoading) return;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  if (HasRandomBox()) {
    Buttons().PopupInstantiate(PopupType::GIFTBOX_RANDOM);
  } else {
    MainScene().OpenNoti(Phrase("NEED_STAR"));
  }
}

}  // namespace wc
