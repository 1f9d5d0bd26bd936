/*
 * Sets three animals behind the top edge of a popup's panel, each with an endless animation. The
 * mood chooses the face, the drops and the movement together: the worried ones tremble with a drop
 * of sweat, the sad ones sob with two tears. The tracks reach their nodes by paths such as
 * "head/face/sweat", so the names given in `AddMember` must match those in the animations.
 */
#include "rewards/last_chance/upset_band.h"

#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr Vec2 kNeck{0, -30};

struct Member {
  int value;
  Vec2 position;  // from the middle of the panel's top edge
  float scale;
  float lean;
  Vec2 eye;  // the right one
};
// Left, right, then middle: the largest is added last and so stands in front of the other two.
constexpr Member kBand[]{
    {2, {-152, 84}, 1.12f, 9, {22, 7}}, {8, {152, 84}, 1.12f, -9, {23, 4}}, {4, {0, 114}, 1.5f, 0, {19, 2}}};

// A drop swells, runs down and is gone, `delay` into a round of `length` seconds.
void AddDrip(AnimationState& state, const std::string& path, float delay) {
  // With a delay of 0.2 the drop is full at 0.5, starts down at 0.45 and is gone at 1.1. The end
  // must fall within the round, or the drop is cut off.
  const float end = delay + 0.9f;
  state.tracks.push_back({path, Property::kScale, {{delay, 0}, {delay + 0.3f, 1, Ease::kOutBack}}});
  state.tracks.push_back({path, Property::kY, {{delay + 0.25f, 0}, {end, -24, Ease::kInQuad}}});
  state.tracks.push_back({path, Property::kAlpha, {{end - 0.2f, 1}, {end, 0}}});
}

AnimationLayer Fretting(float length) {
  AnimationState state{.name = "fret", .length = length, .loop = true};
  Track tremble{"head", Property::kX, {}};
  // The 21 keys alternate between -0.9 and 0.9. Step 20 is even like step 0, so the round ends
  // where it began; at 1.5 s a key falls every 0.075 s.
  for (int step = 0; step <= 20; ++step) tremble.keys.push_back({length * step / 20, step % 2 ? 0.9f : -0.9f});
  state.tracks.push_back(tremble);
  AddDrip(state, "head/face/sweat", 0.2f);
  return {.states = {state}};
}

AnimationLayer Sobbing(float length) {
  AnimationState state{.name = "sob", .length = length, .loop = true};
  state.tracks.push_back({"head", Property::kY, {{0, -5}, {0.12f, 0}, {0.26f, -3}, {0.38f, 1}, {length, -5}}});
  AddDrip(state, "head/face/left_tear", 0.1f);
  // Timed from the end of the round: of 2.2 s, this tear takes 1.2 to 2.1 and the left one 0.1 to
  // 1, so they fall in turn. In the shortest round, 1.6 s, they overlap.
  AddDrip(state, "head/face/right_tear", length - 1);
  return {.states = {state}};
}

// Of unequal lengths, so that the three never move as one.
const AnimationLayer kFretting[]{Fretting(1.5f), Fretting(1.7f), Fretting(1.3f)};
const AnimationLayer kSobbing[]{Sobbing(1.9f), Sobbing(2.2f), Sobbing(1.6f)};

void AddDrop(Node& face, const char* name, Vec2 position) { Picture(face, "moods/drop", position).node().name = name; }

Node& AddMember(Node& band, const Member& member, Mood mood) {
  const auto part = [&](const char* name) { return Sprite(fmt::format("animals/{}/{}", member.value, name)); };
  Node& animal = band.AddChild("animal", member.position);
  animal.scale = Vec2(member.scale);
  animal.rotation = member.lean;
  Picture(animal, part("body"));
  // The head sits at the neck, 30 below the middle, and the face is moved back up by as much, so
  // at rest it is centred on the body.
  Node& face = Picture(animal.AddChild("head", kNeck), part("face"), -kNeck).node();
  if (mood == Mood::kWorried) {
    Picture(face, part("eyes_normal"));
    Picture(face, fmt::format("moods/worried-{}", member.value));
    AddDrop(face, "sweat", {42, 26});
  } else {
    Picture(face, fmt::format("moods/sad-{}", member.value));
    // Only the right eye is stored, and the left is its mirror image: an eye at {22, 7} puts the
    // tears at x = -29 and 29, y = -6.
    AddDrop(face, "left_tear", {-member.eye.x - 7, member.eye.y - 13});
    AddDrop(face, "right_tear", {member.eye.x + 7, member.eye.y - 13});
  }
  if (member.value == 2) Picture(face, part("mouth_normal"));  // a beak cannot frown
  return animal;
}

}  // namespace

void AddUpsetBand(Node& panel, Mood mood) {
  Node& band = panel.parent()->AddChild("band", {0, panel.size.y / 2});
  panel.SetParent(*panel.parent());  // last again, and so in front of them
  // The animations are indexed along with `kBand`, so a new member needs an entry in both lists.
  for (std::size_t i = 0; i < std::size(kBand); ++i) {
    AddMember(band, kBand[i], mood).Add<Animator>(mood == Mood::kWorried ? kFretting[i] : kSobbing[i]);
  }
}

}  // namespace wc
