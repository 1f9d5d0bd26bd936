/*
 * Builds the nodes of a portrait and hands them to its `UICharacter`. The animal's images stay
 * without a picture until `SetCharacter` runs, whereas the overlays get theirs here and start
 * hidden.
 */
#include <tuple>

#include "board_view/blocks/block_art.h"
#include "ui/kit/pieces.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

Node& Overlay(Node& root, const char* picture) {
  Node& overlay = Picture(root, picture, kPortraitLift).node();
  overlay.SetActive(false);
  return overlay;
}

// Keeps the order of `pictures`, on which the lookups by index in `UICharacter` depend.
template <std::size_t kCount>
std::array<Ref<Node>, kCount> Overlays(Node& root, const std::array<const char*, kCount>& pictures) {
  std::array<Ref<Node>, kCount> overlays;
  for (std::size_t i = 0; i < kCount; ++i) overlays[i] = Overlay(root, pictures[i]);
  return overlays;
}

}  // namespace

UICharacter& Portrait(Node& parent, Vec2 position, float scale) {
  Node& root = parent.AddChild("portrait", position, {150, 200});
  root.scale = Vec2(scale);
  auto& portrait = root.Add<UICharacter>();
  portrait.m_Body = root.AddChild("body").Add<Image>();
  // The head's origin is the neck, so that turning the node tilts face, eyes and mouth together.
  Node& head = root.AddChild("head", kNeck + kPortraitLift);
  portrait.m_HeadRoot = head;
  portrait.m_Face = head.AddChild("face").Add<Image>();
  portrait.m_EyeSprite = head.AddChild("eyes").Add<Image>();
  portrait.m_MouthSprite = head.AddChild("mouth").Add<Image>();
  portrait.blockType = Overlays(root, kObstaclePictures);
  portrait.typeStop = Overlay(root, "board/vine");
  // `tuple_cat` makes a tuple of the array so that `tie` can assign it; the list must therefore
  // hold exactly four pictures, in the order of the fields.
  std::tie(portrait.typeLeaf1, portrait.typeLeaf2, portrait.typeLeaf3, portrait.typeLeaf4) =
      std::tuple_cat(Overlays(root, kLeafPictures));
  portrait.m_CharacterNum = Label(root, {});
  std::tie(portrait.typeFruit, portrait.typeBomb, portrait.typeReverse, portrait.typeTimeBomb) =
      std::tuple_cat(Overlays(root, kBadgePictures));
  return portrait;
}

}  // namespace wc
