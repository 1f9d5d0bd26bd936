/*
 * Builds the popup for a newly won piece: a description over a row of four slots. Each slot holds
 * a dimmed "missing" icon with a "won" group above it, and its animator decides which is seen.
 * SetItem supplies the sprites and triggers the states.
 */
#include "music/collection/collection_get_popup.h"
#include "music/collection/piece.h"
#include "music/effects/sfx_player.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

const AnimationLayer kSlotAnimation{
    .states = {{.name = "off", .tracks = {{"won", Property::kAlpha, {{0, 0}}}}},
               {.name = "on", .tracks = {{"won/shine", Property::kAlpha, {{0, 0}}}}},
               {.name = "action",
                .length = 0.6f,
                .tracks = {{"won", Property::kAlpha, {{0, 0}, {0.08f, 1}}},
                           {"won/icon",
                            Property::kScale,
                            {{0, 2.2f}, {0.2f, 0.9f, Ease::kInQuad}, {0.45f, 1.1f, Ease::kOutBack}}},
                           {"won/icon", Property::kRotation, {{0, 25}, {0.2f, -6}, {0.45f, 0}}},
                           {"won/shine", Property::kScale, {{0.15f, 0}, {0.6f, 1, Ease::kOutBack}}}},
                .events = {{0.15f, "land"}}}}};

void AddSlot(CollectionGetPopup& popup, Node& panel, int index) {
  constexpr Vec2 kWell{118, 124};
  // The four slots stand at x -189, -63, 63 and 189, which leaves 8 between wells of 118.
  Node& slot = panel.AddChild("slot", {126 * (index - 1.5f), -44});
  Picture(slot, "kit/well", {0, 0}, kWell);
  // Has no sprite yet; SetItem gives this image and the won icon the same one, so they must stay
  // aligned.
  popup.items_off[index] = slot.AddChild("missing").Add<Image>();
  popup.items_off[index]->color = kUncollectedTint;

  Node& won = slot.AddChild("won");
  Picture(won, "kit/well-lit", {0, 0}, kWell);
  Rays(won.AddChild("shine"), {0, 0}, 250, kGold);
  popup.items[index] = won.AddChild("icon").Add<Image>();

  popup.itemAnimator[index] = slot.Add<Animator>(kSlotAnimation);
  popup.itemAnimator[index]->On("land", [&sound = slot.Add<SFXPlayerAnimator>()] { sound.Play(SFX::GET_STAR); });
}

}  // namespace

void BuildCollectionGetPopup(Node& root) {
  auto& popup = root.Add<CollectionGetPopup>();
  Node& panel =
      PopupFrame(root, {.title = "COLLECTION_GET", .height = 320, .width = 600, .hasCloseButton = false, .host = 8});
  root.Get<PopupHelper>()->soundEffect = false;  // the piece is what the board is singing
  // Back does nothing here, so that Announce can finish its sequence and close the popup itself.
  OnPopupBack(root, [] {});
  popup.popupAnimator = root.Get<Animator>();
  popup.txtDescription = Label(panel, kHeadingStyle.Sized(34), {0, 66}, {500, 56});
  for (int index = 0; index < CollectionGetPopup::kSlots; ++index) AddSlot(popup, panel, index);
}

}  // namespace wc
