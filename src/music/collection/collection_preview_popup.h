#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "state/records/profile/profile_record.h"

namespace wc {

class Image;
class PopupClose;
class Text;

// Shows the animals that make one piece of the collection, and lets the player hear them.
class CollectionPreviewPopup : public Component {
 public:
  Ref<Text> title;
  Ref<Image> icon;
  std::array<Ref<Node>, kMusicLayerCount> animals;
  Ref<Node> btnStop;  // shown while the preview is stopped
  Ref<Node> btnPlay;  // shown while it plays
  Ref<PopupClose> pupopClose;

  // Set by the opener, before `Init`.
  const MusicCollectionData* collectionData = nullptr;
  std::string collectionDesc;

  void Init();
  void ButtonPreview();
  void Close();
  // Puts back the music of the game or the menu.
  void RestoreBGM();

 private:
  void ShowPlaying(bool isPlaying);

  bool playPreview_ = false;
  LayerCounts cellCount_{};  // the hub's, while the preview plays
};

void BuildCollectionPreviewPopup(Node& root);

// Stands the active ones in centred rows.
void LineUpAnimals(const std::array<Ref<Node>, kMusicLayerCount>& animals);

}  // namespace wc
