/*
 * Animates windows by moving them for a while under a node that has the animator. `Open` draws an
 * entrance and `Close` plays the matching exit; both go through `Carry`, which remembers the
 * window's parent, and `AnimationEnd` gives the window back. One window is carried at a time, and
 * the hub's methods at the end only forward to the carrier.
 */
#include "ui/popups/popup_carrier.h"

#include "board_view/effects/animation_end.h"
#include "engine/device.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

constexpr float kSeconds = 0.3f;

// One animated property, with its value when the window is out of view and when it is in place.
// The exit runs the same two values backwards.
struct Entrance {
  Property property;
  float away, home;
};
// The states and the random draw both take their number from this table, so a new row needs no
// change elsewhere here.
constexpr Entrance kEntrances[]{
    {Property::kScale, 0, 1}, {Property::kY, 1400, 0}, {Property::kY, -1400, 0}, {Property::kX, 1400, 0}};

// The first variant has no number and the others count from 2: variant 0 opens with
// "PopupOpenAnim", and variant 3 closes with "PopupCloseAnim4".
std::string StateName(POPUP_ANIM_STATE way, int variant) {
  return (way == POPUP_ANIM_STATE::OPEN ? "PopupOpenAnim" : "PopupCloseAnim") +
         (variant ? std::to_string(variant + 1) : "");
}

// Makes "rest" plus an opening and a closing state for each entrance, 9 states for the 4 rows.
// Each moving state raises its event at its very end, when the window can be handed back.
AnimationLayer MakeAnimation() {
  AnimationLayer layer{.states = {{.name = "rest"}}};
  for (int variant = 0; const auto& [property, away, home] : kEntrances) {
    const Track in{"", property, {{0, away}, {kSeconds, home, Ease::kOutBack}}};
    const Track out{"", property, {{0, home}, {kSeconds, away, Ease::kInBack}}};
    for (const auto& [way, track] : {std::pair{POPUP_ANIM_STATE::OPEN, in}, std::pair{POPUP_ANIM_STATE::CLOSE, out}}) {
      layer.states.push_back({.name = StateName(way, variant),
                              .length = kSeconds,
                              .tracks = {track},
                              .events = {{kSeconds, "PopupAnimationEnd"}}});
    }
    ++variant;
  }
  return layer;
}

const AnimationLayer kAnimation = MakeAnimation();

}  // namespace

void PopupCarrier::Build(Node& root) {
  auto& carrier = root.FillParent().Add<PopupCarrier>();
  carrier.animator_ = root.Add<Animator>(kAnimation);
  root.Add<AnimEndDestory>();
}

void PopupCarrier::Open(Node& window) {
  if (popup_state != POPUP_ANIM_STATE::NONE) return;
  Hub().Play_SFX(SFX::MOVE_SOUND);
  // Kept in the member because `Close` reads it later to play the exit of the same variant.
  randPopupNum = Device::Get().sparkle.Range(0, static_cast<int>(std::size(kEntrances)));
  Carry(window, POPUP_ANIM_STATE::OPEN);
}

void PopupCarrier::Close(Node& window) {
  AnimationEnd();  // a window that is still being carried goes home first
  Carry(window, POPUP_ANIM_STATE::CLOSE);
}

void PopupCarrier::Carry(Node& window, POPUP_ANIM_STATE way) {
  popup_state = way;
  AnimateObj = window;
  // Must be read before the window is moved, or the carrier itself would be taken for its home.
  // `Close` settles any unfinished carrying first for the same reason.
  OriginParent = window.parent();
  window.SetParent(node());
  animator_->Play(StateName(way, randPopupNum));
}

void PopupCarrier::AnimationEnd() {
  // The state is cleared as it is read, so a call with nothing being carried, as `Close` often
  // makes, only puts the animator to rest.
  const POPUP_ANIM_STATE way = std::exchange(popup_state, POPUP_ANIM_STATE::NONE);
  animator_->Play("rest");
  if (way == POPUP_ANIM_STATE::NONE || !AnimateObj || !OriginParent) return;
  AnimateObj->SetParent(*OriginParent);
  // A closed window is hidden only after it is back under its own parent, ready for the next
  // opening.
  if (way == POPUP_ANIM_STATE::CLOSE) AnimateObj->SetActive(false);
}

void Data_Manager::PopupOpen(Node& window) { popupCarrier->Open(window); }

void Data_Manager::PopupClose(Node& window) { popupCarrier->Close(window); }

void Data_Manager::PopupAnimationEnd() { popupCarrier->AnimationEnd(); }

}  // namespace wc
