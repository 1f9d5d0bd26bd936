/*
 * Builds and runs the notice of a completed mission. The builder must run before Open, which fills
 * the card that it made and starts a sequence; that sequence waits for the animation and then
 * closes the popup. Several notices can be up at once, so each takes a free place in a column.
 */
#include "rewards/daily_missions/daily_mission_complete_popup.h"

#include <algorithm>

#include "rewards/daily_missions/mission_card.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_close.h"

namespace wc {
namespace {

constexpr Vec2 kFirstPlace{0, -106};
constexpr float kSpacing = 166;

// In by 0.35 s, still until 2.3 s, gone at 2.6 s. The tracks move the card and not the root, whose
// position therefore keeps marking the place as taken.
const AnimationLayer kNoticeAnimation{
    .states = {
        {.name = "show",
         .length = 2.6f,
         .tracks =
             {{"card", Property::kY, {{0, 220}, {0.35f, 0, Ease::kOutBack}, {2.3f, 0}, {2.6f, 220, Ease::kInBack}}},
              {"card", Property::kAlpha, {{0, 0}, {0.1f, 1}, {2.45f, 1}, {2.6f, 0}}},
              {"card/tick", Property::kScale, {{0.35f, 0}, {0.65f, 1, Ease::kOutBack}}}},
         .next = "End"},
        {.name = "End"},
    }};

// The highest place that no other notice holds.
Vec2 FreePlace(const Node& notice) {
  Vec2 place = kFirstPlace;
  // Comparing floats exactly works because each place comes from the same subtractions: -106,
  // -272, -438. A place whose notice has gone is found again first.
  const auto holdsPlace = [&](const auto& other) { return other->name == notice.name && other->position == place; };
  while (std::ranges::any_of(notice.parent()->children(), holdsPlace)) place.y -= kSpacing;
  return place;
}

}  // namespace

void DailyMissionCompletePopup::Open(const MissionDataFile& data) {
  // Shifted left to make room for the tick: 380 wide around -46 ends at 144, and the tick begins
  // at 156.
  AddMissionCard(*card, {-46, -2}, data);
  Hub().Play_SFX(SFXPlayData{SFX::MISSION_COMPLETE, true});
  StartSequence(ReleaseAtEnd());
}

Sequence DailyMissionCompletePopup::ReleaseAtEnd() {
  co_await PopupAnimationPlayed(thisAnimator);
  Buttons().PopupCloseInstance(node());
}

void BuildDailyMissionCompletePopup(Node& root) {
  auto& popup = root.Add<DailyMissionCompletePopup>();
  root.AnchorTo({0.5f, 1}).position = FreePlace(root);
  popup.card = Picture(root, "kit/card", {0, 0}, {520, 146}).node();
  Pill(*popup.card, Hue::kGreen, {0, 72}, {300, 36}).SetPhrase("MISSION_COMPLETE");
  Picture(*popup.card, "icons/tick", {196, 2}, {80, 80});
  popup.thisAnimator = root.Add<Animator>(kNoticeAnimation);
}

}  // namespace wc
