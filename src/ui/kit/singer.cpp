/*
 * Puts an animal together from sprites under one node and gives it one of three looping songs. The
 * tracks in `Song` reach the parts by path, so "torso", "head", "head/resting" and "head/singing"
 * must keep the same names here and there.
 */
#include "ui/kit/singer.h"

#include <bit>

#include "ui/kit/motions.h"
#include "ui/kit/pieces.h"

namespace wc {
namespace {

// `kFeet` and `kNeck` are pivots: a part's node stands there and its pictures are shifted back by
// as much, so the torso squashes from the feet and the head tilts about the neck.
constexpr Vec2 kFeet{0, -107};
constexpr Vec2 kNeck{0, -30};
constexpr float kBeat = 0.5f;
constexpr int kBeats = 8;

// `onBeat` at each beat and `offBeat` between.
Track Beating(std::string path, Property property, float onBeat, float offBeat) {
  Track track{std::move(path), property, {}};
  // Gives 17 keys, 0.25 s apart; both ends are on the beat, so the loop closes smoothly.
  for (int half = 0; half <= 2 * kBeats; ++half) track.keys.push_back({half * kBeat / 2, half % 2 ? offBeat : onBeat});
  return track;
}

// It sings for three beats from `firstBeat`, leaning to one side and then the other.
AnimationLayer Song(int firstBeat, float lean) {
  // The extra 0.01 keeps `from` after the key at 0 when `firstBeat` is 0.
  const float from = firstBeat * kBeat + 0.01f, to = from + 3 * kBeat;
  const auto swapped = [&](const char* path, float atRest) {
    return Track{path, Property::kAlpha, {{0, atRest}, {from, 1 - atRest, Ease::kStep}, {to, atRest, Ease::kStep}}};
  };
  Track tilt{"head", Property::kRotation, {}};
  for (int beat = 0; beat <= kBeats; beat += 2) tilt.keys.push_back({beat * kBeat, beat % 4 ? -lean : lean});
  return {.states = {{.name = "sing",
                      .length = kBeats * kBeat,
                      .tracks = {Beating("head", Property::kY, -4, 0), Beating("torso", Property::kScaleY, 0.97f, 1),
                                 tilt, swapped("head/resting", 1), swapped("head/singing", 0)},
                      .loop = true}}};
}

const AnimationLayer kSongs[]{Song(0, 5), Song(4, -5), Song(2, 4)};

}  // namespace

Node& Singer(Node& parent, int value, const SingerLook& look) {
  const auto part = [value](const char* name) { return Sprite(fmt::format("animals/{}/{}", value, name)); };
  Node& singer = parent.AddChild("singer", look.position);
  singer.scale = Vec2(look.scale);
  Picture(singer.AddChild("torso", kFeet), part(look.isSuper ? "body_super" : "body"), -kFeet);

  Node& head = singer.AddChild("head", kNeck);
  Picture(head, part(look.isSuper ? "face_super" : "face"), -kNeck);
  Node& resting = head.AddChild("resting", -kNeck);
  Picture(resting, part("eyes_normal"));
  Picture(resting, part("mouth_smile"));
  Node& singing = head.AddChild("singing", -kNeck);
  Picture(singing, part("eyes_smile"));
  Picture(singing, part("mouth_surprise"));

  // Neighbouring powers of two get different songs: 8 has bit width 4 and takes song 1, 16 has 5
  // and takes song 2.
  singer.Add<Animator>(kSongs[std::bit_width(static_cast<unsigned>(value)) % std::size(kSongs)]);
  return singer;
}

}  // namespace wc
