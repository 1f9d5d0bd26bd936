/*
 * Builds the star strip and the flights that start or end at it. The slots sit in a clipping
 * window and slide as one node, while the flying stars and the gold are children of the body, so
 * the window does not cut them off. A flight's node rests at one end of its way and its animation
 * supplies the offset, so the places here and in the header must agree. `ResultStagePopup` sets
 * off the animations through the references stored here.
 */
#include "rewards/results/stage/star_strip_layout.h"

#include "board_view/effects/particle_manager.h"
#include "rewards/results/stage/result_stage_popup.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr float kPitch = 52;
constexpr Vec2 kStarSize{50, 50};
constexpr int kLandingSlot = ResultStagePopup::kTotalSlot + 1;
constexpr Vec2 kWindowPlace{62, 586};  // it shows eight slots: the ninth slides in
// The middle of slot 4 at rest: half a pitch right of the window's middle, so 62 + 26 = 88.
constexpr Vec2 kLanding{kWindowPlace.x + kPitch / 2, kWindowPlace.y};

// Centres the first eight slots: slot 0 is at -182 and slot 7 at 182. Slot 8, at 234, begins just
// beyond the window's edge at 208.
constexpr Vec2 SlotPlace(int slot) { return {(slot - 3.5f) * kPitch, 0}; }

// Ends one pitch to the left and starts again from 0 at the next trigger. `MoveReward` renumbers
// the slots by one between two slides, which makes up for the jump back.
const AnimationLayer kSlide{
    .states = {{.name = "rest"},
               {.name = "move", .length = 0.2f, .tracks = {{"", Property::kX, {{0, 0}, {0.2f, -kPitch}}}}}}};

// The star rests on the landing place, and its pose carries it there from the result's star of that number.
AnimationLayer StarFlight(int number) {
  constexpr float kSeconds = 0.45f;
  // For star 1 this is (-146 - 88, 46 - 586), or (-234, -540): the flight begins that far from the
  // landing place and closes to zero.
  const Vec2 from = kResultStarPlaces[number - 1] - kLanding;
  // `MoveStarToTop` builds the same name and waits for it; if the two differed, its wait would not
  // end.
  const std::string end = fmt::format("move_star_end_0{}", number);
  // X slows down while Y speeds up, which bends the way into an arc. The star shrinks from 2.6 to
  // 1 as it turns once, and "land" fires at the very end.
  return {.states = {{.name = "rest"},
                     {.name = fmt::format("move{}", number),
                      .length = kSeconds,
                      .tracks = {{"", Property::kX, {{0, from.x}, {kSeconds, 0, Ease::kOutQuad}}},
                                 {"", Property::kY, {{0, from.y}, {kSeconds, 0, Ease::kInQuad}}},
                                 {"", Property::kScale, {{0, 2.6f}, {kSeconds, 1, Ease::kInQuad}}},
                                 {"", Property::kRotation, {{0, 360}, {kSeconds, 0}}}},
                      .next = end,
                      .events = {{kSeconds, "land"}}},
                     {.name = end}}};
}

const AnimationLayer kStarFlights[]{StarFlight(1), StarFlight(2), StarFlight(3)};

constexpr Vec2 kGoldWay{kMilestoneGoldPlace.x - kLanding.x, kMilestoneGoldPlace.y - kLanding.y};

// The gold swells in the first 0.3 s while it sinks by 60, then falls to the milestone tag at half
// size. The sideways move waits until 0.4 s. `RewardStar` waits for "End" before it hides the gold
// and shows the tag.
const AnimationLayer kGoldFlight{
    .states = {{.name = "rest", .tracks = {{"", Property::kScale, {{0, 0.3f}}}}},
               {.name = "move",
                .length = 0.9f,
                .tracks = {{"", Property::kScale, {{0, 0.3f}, {0.3f, 1, Ease::kOutBack}, {0.9f, 0.5f, Ease::kInQuad}}},
                           {"", Property::kX, {{0.4f, 0}, {0.9f, kGoldWay.x}}},
                           {"", Property::kY, {{0, 0}, {0.3f, -60}, {0.9f, kGoldWay.y, Ease::kInBack}}}},
                .next = "End"},
               {.name = "End"}}};

void AddSlots(Node& body, ResultStagePopup& popup) {
  // One slot narrower than the row: 8 × 52 = 416.
  Node& window = body.AddChild("star_strip", kWindowPlace, {(ResultStagePopup::kStripSlots - 1) * kPitch, 80});
  window.clips = true;
  Node& slots = window.AddChild("slots");
  popup.bonusStarAnim = slots.Add<Animator>(kSlide);
  for (int slot = 0; slot < ResultStagePopup::kStripSlots; ++slot) {
    // Slots 0 to 3 are filled, up to the player's total, and those from the landing slot on are
    // empty.
    popup.rewardStars[slot] =
        Picture(slots, slot < kLandingSlot ? "icons/star" : "icons/star-empty", SlotPlace(slot), kStarSize);
    Node& reward = Picture(slots, "icons/gold", SlotPlace(slot), kStarSize).node();
    reward.name = "milestone";
    reward.Add<Animator>(kPulse);
    popup.rewardIcons[slot] = reward;
  }
  // Lies over the empty star of the landing slot, without colour until `ClearAnimation` turns it
  // white. As a child of `slots` it slides along.
  popup.mainStar = Picture(slots, "icons/star", SlotPlace(kLandingSlot), kStarSize);
  popup.mainStar->color = kNoColor;
}

void AddFlights(Node& body, ResultStagePopup& popup) {
  for (int i = 0; i < kMaxStageStars; ++i) {
    Image& star = Picture(body, "rewards/star", kLanding, kStarSize * 0.92f);
    star.node().name = "flying_star";
    // Unseen until `MoveStarToTop` enables it, or it would already sit at the landing place.
    star.SetEnabled(false);
    popup.moveStar[i] = star;
    popup.moveStarAnim[i] = star.node().Add<Animator>(kStarFlights[i]);
    popup.moveStarAnim[i]->On("land", [&star] {
      Hub().Play_SFX(SFX::STACK_STAR);
      Hub().m_Particle_Manager->PlayEffect(PARTICLEEFFECT::MISSIONBG, star.node().WorldPosition());
    });
  }
  Node& gold = Picture(body, "rewards/coins-3", kLanding).node();
  // Stays inactive until `RewardStar` needs it for a milestone.
  gold.SetActive(false);
  popup.rewardCoin1000Anim = gold.Add<Animator>(kGoldFlight);
}

}  // namespace

void AddStarStrip(Node& body, ResultStagePopup& popup) {
  Picture(body, "kit/capsule", {0, kWindowPlace.y}, {584, 70}).rimScale = 70.f / 58;
  popup.m_totalstar = Pill(body, Hue::kViolet, {-218, kWindowPlace.y}, {124, 48});
  popup.m_totalstar->node().name = "total_stars";
  AddSlots(body, popup);
  AddFlights(body, popup);
}

}  // namespace wc
