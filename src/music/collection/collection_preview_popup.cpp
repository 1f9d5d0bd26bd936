/*
 * Plays one piece of the collection in place of the current music. Init fills the view from the
 * piece, ButtonPreview switches the preview on and off, and RestoreBGM brings the earlier music
 * back, outside the menu with the layer counts saved at the start.
 */
#include "music/collection/collection_preview_popup.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "music/beat/sound_manager.h"
#include "music/collection/piece.h"
#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/popups/popup_close.h"

namespace wc {

void CollectionPreviewPopup::Init() {
  title->Set(Sound_Manager::GetAlbumTitle(SetOf(*collectionData)) + "\n" + collectionDesc);
  icon->sprite = collectionData->iconName;
  for (int layer = 0; layer < kMusicLayerCount; ++layer)
    animals[layer]->SetActive(collectionData->collectionData[layer]);
  // Needs the active flags that the loop above sets.
  LineUpAnimals(animals);
  ShowPlaying(false);
}

void CollectionPreviewPopup::ShowPlaying(bool isPlaying) {
  playPreview_ = isPlaying;
  btnStop->SetActive(!isPlaying);
  btnPlay->SetActive(isPlaying);
}

void CollectionPreviewPopup::ButtonPreview() {
  if (pupopClose->isClosing()) return;  // nothing would be left to stop it
  ShowPlaying(!playPreview_);
  if (!playPreview_) return RestoreBGM();
  // Must come before the copy below, which overwrites the hub's counts.
  cellCount_ = Hub().Cell_Count;
  Music().StopBGM();
  std::ranges::copy(collectionData->collectionData, Hub().Cell_Count.begin());
  Music().ChangeSet(SetOf(*collectionData));
  Music().StartAudioAnyway();
}

void CollectionPreviewPopup::Close() {
  // Stops the preview while the popup is not closing yet, because ButtonPreview does nothing once
  // it is.
  if (playPreview_) ButtonPreview();
  pupopClose->Close();
}

void CollectionPreviewPopup::RestoreBGM() {
  if (IsMenuMusic()) {
    Music().StopAllMusic();
    return Music().PlayMenuMusic();
  }
  Hub().Cell_Count = cellCount_;
  const bool isStage = MainSceneScript::mode == GameMode::Stage;
  Music().ChangeSet(isStage ? static_cast<SOUND_SET>(Hub().m_StageData.musicNumber) : SelectedBeat());
  Music().StartAudioAnyway();
}

}  // namespace wc
