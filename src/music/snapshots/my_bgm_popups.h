#pragma once

#include <array>

#include "engine/scene/node.h"
#include "state/records/profile/profile_record.h"

namespace wc {

class MyBGMSlot;
class PopupClose;

// The popup of the settings in which a snapshot is chosen as the menu music.
class MyBGMSettingPopup : public Component {
 public:
  std::array<Ref<MyBGMSlot>, kSnapshotSlotCount> slots;
  Ref<PopupClose> popupClose;

  void Play(int slot);
  // Back to the theme's menu track.
  void Stop();
  void Close();

  void Awake() override;
};

void BuildMyBGMSettingPopup(Node& root);

// The popup of a game in which a snapshot is saved. Its slots do all the work.
void BuildMyBGMInGamePopup(Node& root);

}  // namespace wc
