/*
 * Stores the current music in a slot of the profile and shows what a slot holds. Save, Play and
 * Stop act first and then call Show, which works out the buttons, boxes and icons afresh from the
 * profile, so a callback must have changed the profile by the time it returns.
 */
#include "music/snapshots/my_bgm_slot.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "music/beat/sound_manager.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_helper.h"

namespace wc {

void StoreSnapshot(int slotID) {
  Profile().slots[slotID] = {.musicSet = static_cast<int>(Hub().m_Current_Sound_Set), .bgmData = Hub().Cell_Count};
  Profile().Save();
}

const MyBGMSlotData* StoredSnapshot(int slotID) {
  const std::optional<MyBGMSlotData>& slot = Profile().slots[slotID];
  // Points into the profile, not to a copy, so do not keep it across a change of the slot.
  return slot && slot->bgmData ? &*slot : nullptr;
}

void MyBGMSlot::Save() {
  StoreSnapshot(slotID);
  Data_Manager::GA_Event_ClassicModeEtc_MyBGM();
  Show();
  PopupHelper::Close();
}

void MyBGMSlot::Play() {
  if (OnPlay) OnPlay();
  Show();
}

void MyBGMSlot::Stop() {
  if (OnStop) OnStop();
  Show();
}

void MyBGMSlot::Show() {
  const bool isFilled = StoredSnapshot(slotID);
  const bool offersPlay = isFilled && !forceSave;
  const bool isPlaying = offersPlay && Profile().selectedBgm == slotID;
  // An empty slot offers saving even without forceSave.
  btnSave->node().SetActive(!offersPlay);
  btnSave->SetInteractable(!IsMenuMusic());
  btnPlay->node().SetActive(offersPlay && !isPlaying);
  btnStop->node().SetActive(isPlaying);
  boxSave->SetActive(isFilled);
  boxEmpty->SetActive(!isFilled);
  iconStop->SetActive(isFilled && !isPlaying);
  iconPlay->SetActive(isPlaying);
  if (isFilled) ShowContent();
}

void MyBGMSlot::ShowContent() {
  constexpr int kPerRow = 6;
  constexpr float kPitch = 43;
  const MyBGMSlotData& snapshot = *StoredSnapshot(slotID);
  const auto set = static_cast<SOUND_SET>(snapshot.musicSet);
  cover->sprite = Sound_Manager::GetAlbumCover(set);
  title->Set(Sound_Manager::GetAlbumTitle(set));
  for (int layer = 0, placed = 0; layer < kMusicLayerCount; ++layer) {
    singers[layer]->SetActive((*snapshot.bgmData)[layer] > 0);
    // Counts only the singers shown, so silent layers leave no gap. The eighth one shown has
    // placed = 7 and goes to the second column of the second row, at (43, -43).
    singers[layer]->position = Vec2(placed % kPerRow, -(placed / kPerRow)) * kPitch;
    placed += singers[layer]->IsActive();
  }
}

}  // namespace wc
