/*
 * Builds the marks that a block view can show over its animal and keeps them in the view's fields.
 * Each badge is a node at the point it turns about, with a looping animation layer whose tracks
 * find their nodes by child name. The loops take their position from the engine's clock rather
 * than from the moment they start, so marks in the same state move in step.
 */
#include "board_view/blocks/block_marks.h"

#include <cmath>

#include "board_view/blocks/block_art.h"
#include "board_view/blocks/panel_script.h"
#include "engine/motion/animator.h"
#include "engine/scene/clock.h"
#include "ui/kit/pieces.h"

namespace wc {
namespace {

using enum Ease;
using enum Property;

constexpr Vec2 kKeyPlace{-40, -28};
constexpr char kPhase[] = "phase";

// Loops its state by the engine's clock, so that a mark never starts over when a redraw hands it to another view.
class SteadyAnimator : public Animator {
 public:
  using Animator::Animator;

  // Posed from the frame in which it is shown.
  void OnEnable() override {
    Animator::OnEnable();
    Animate();
  }

  void Animate() override {
    Animator::Animate();  // takes the triggers, and with them the length
    // At 5 seconds a state of length 2 gives 2.5, so the phase is 0.5. The second Animate below
    // then poses the mark with it.
    SetFloat(kPhase, std::fmod(Clock::Now() / State().length, 1));
    Animator::Animate();
  }
};

AnimationState Loop(std::string name, float length, std::vector<Track> tracks) {
  return {.name = std::move(name), .length = length, .tracks = std::move(tracks), .timeParameter = kPhase};
}

Track Rocking(float degrees, float length) {
  // Ends at the angle it began with, so the loop has no jump.
  return {"", kRotation, {{0, -degrees}, {length / 2, degrees}, {length, -degrees}}};
}

const AnimationLayer kDangle{.states = {Loop("dangle", 2, {Rocking(7, 2)})}};
const AnimationLayer kThrob{.states = {Loop("throb", 1, {{"", kScale, {{0, 1}, {0.2f, 1.08f}, {1, 1}}}})}};
const AnimationLayer kTurnBack{
    .states = {Loop("turn", 3, {{"", kRotation, {{0, 0}, {2.2f, 0}, {3, 360, kInOutQuad}}}})}};

// The first state holds the ring at alpha 0. The second swells it from 0.4 to full size while it
// fades, and it is gone 0.1 seconds before the loop ends.
const AnimationLayer kTicking{
    .states = {Loop("normal", 2, {Rocking(4, 2), {"alarm", kAlpha, {{0, 0}}}}),
               Loop("warnning", 0.8f,
                    {{"", kScale, {{0, 1.05f}, {0.1f, 1.3f, kOutQuad}, {0.22f, 1.12f}, {0.32f, 1.25f}, {0.8f, 1.05f}}},
                     {"", kRotation, {{0, 0}, {0.08f, 8}, {0.18f, -8}, {0.28f, 5}, {0.4f, 0}}},
                     {"alarm", kScale, {{0, 0.4f}, {0.7f, 1, kOutQuad}}},
                     {"alarm", kAlpha, {{0, 0}, {0.1f, 1}, {0.7f, 0}}}})}};

// The second glint starts at 0.7, just before the first is gone at 0.8, and both are at scale 0
// when the loop starts again.
const AnimationLayer kGlitter{.states = {Loop("glitter", 1.6f,
                                              {Rocking(8, 1.6f),
                                               {"glint1", kScale, {{0, 0}, {0.3f, 1, kOutQuad}, {0.8f, 0}}},
                                               {"glint1", kRotation, {{0, 0}, {0.8f, 90, kLinear}}},
                                               {"glint2", kScale, {{0.7f, 0}, {1, 1, kOutQuad}, {1.5f, 0}}},
                                               {"glint2", kRotation, {{0.7f, 0}, {1.5f, -90, kLinear}}}})}};

// A node that turns about `place`, where the badge is drawn.
Node& Badge(Node& parent, Vec2 parentPlace, const char* picture, Vec2 place, const AnimationLayer& motion) {
  // Under kFeet, kBadgePlace becomes (38, 151) in the parent. The picture is shifted back by
  // `place`, as it was drawn around the animal's origin.
  Node& badge = parent.AddChild("badge", place - parentPlace);
  badge.order = kBadgeOrder;
  Picture(badge, picture, -place);
  badge.Add<SteadyAnimator>(motion);
  return badge;
}

Node& TimeBomb(Node& figure, Panel_Script& view) {
  Node& bomb = Badge(figure, kFeet, kBadgePictures[3], kBadgePlace - Vec2{0, 2}, kTicking);
  view.timeBombCountTxt = Label(bomb, {.size = 32, .color = Rgb(0xc81e44)}, {0, 0}, {36, 0});
  Image& alarm = bomb.AddChild("alarm").Add<Image>("effects/ring");
  alarm.color = kAlertRed;
  // One below the numbers, and so under the badge too.
  alarm.node().order = kNumberOrder - 1;
  return bomb;
}

Node& Key(Node& figure) {
  Node& key = Badge(figure, kFeet, "board/badge-key", kKeyPlace, kGlitter);
  key.AddChild("glint1", {20, 20}, Vec2(44)).Add<Image>("effects/twinkle").color = Rgb(0xfff3a8);
  key.AddChild("glint2", {-18, -16}, Vec2(34)).Add<Image>("effects/twinkle");
  return key;
}

Node& Overgrowth(Node& figure, const char* picture) {
  Node& growth = Picture(figure, picture, -kFeet).node();
  growth.order = kOvergrowthOrder;
  return growth;
}

}  // namespace

void AddBlockMarks(Node& figure, Panel_Script& view) {
  // In the order of kBadgePictures. The reverse badge hangs from the head and moves with it, so
  // `view.head` must be set before this call.
  view.attr1TypeObject = {Badge(figure, kFeet, kBadgePictures[0], kBadgePlace, kDangle),
                          Badge(figure, kFeet, kBadgePictures[1], kBadgePlace, kThrob),
                          Badge(*view.head, kNeck, kBadgePictures[2], kBadgePlace, kTurnBack), TimeBomb(figure, view)};
  view.attr2TypeObject = {Overgrowth(figure, "board/vine")};
  for (std::size_t i = 0; i < kLeafPictures.size(); ++i) view.attr3TypeObject[i] = Overgrowth(figure, kLeafPictures[i]);
  view.goldBoxKeyMark = Key(figure);
}

}  // namespace wc
