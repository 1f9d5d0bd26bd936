/*
 * Builds the gauge of unspent stars and keeps all live gauges in a list, so that one static call
 * refreshes them. A tap on the meter opens the random box, or shows a notice when there are too
 * few stars.
 */
#include "rewards/random_box/random_box_info.h"

#include "rewards/random_box/box_meter.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

std::vector<RandomBoxInfo*> randomBoxList;

}  // namespace

void RandomBoxInfo::Awake() { randomBoxList.push_back(this); }

// Must undo `Awake`, since `UpdateRandomInfo` follows each pointer in the list without a check.
void RandomBoxInfo::OnDestroy() { std::erase(randomBoxList, this); }

void RandomBoxInfo::UpdateRandomInfo() {
  for (RandomBoxInfo* info : randomBoxList) info->UpdateInfo();
}

void RandomBoxInfo::UpdateInfo() {
  meter->Show(UnspentStars());
  description->SetPhrase(HasRandomBox() ? "MAIN_06" : "MAIN_05");
}

void RandomBoxInfo::RewardOpen() {
  // Taps during a scene change are dropped before any sound or popup starts.
  if (Data_Manager::isSceneLoading) return;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  if (HasRandomBox()) {
    Buttons().PopupInstantiate(PopupType::GIFTBOX_RANDOM);
  } else {
    MainScene().OpenNoti(Phrase("NEED_STAR"));
  }
}

void BuildRandomBoxInfo(Node& root) {
  auto& info = root.Add<RandomBoxInfo>();
  Picture(root, "kit/capsule", {-8, 0}, {416, 70}).rimScale = 70.f / 58;
  info.meter = BoxMeter::AddTo(root, {0, 0}, 420, [&info] { info.RewardOpen(); });
  info.description = Label(root, kOutlinedStyle.Sized(22), {0, -55}, {520, 32});
}

}  // namespace wc
