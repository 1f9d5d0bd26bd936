#pragma once

#include <array>

#include "engine/scene/node.h"

namespace wc {

class Animator;
class Image;
class Text;
struct MusicCollectionData;

// Announces a piece that the board has just collected, among the others of its set, and closes by itself.
class CollectionGetPopup : public Component {
 public:
  static constexpr int kSlots = 4;

  Ref<Text> txtDescription;
  std::array<Ref<Animator>, kSlots> itemAnimator;
  std::array<Ref<Image>, kSlots> items;
  std::array<Ref<Image>, kSlots> items_off;
  Ref<Animator> popupAnimator;

  void SetItem(const MusicCollectionData& piece);

 private:
  Sequence Announce(Ref<Animator> newSlot);
};

void BuildCollectionGetPopup(Node& root);

}  // namespace wc
