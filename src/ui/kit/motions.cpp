/*
 * Builds small animation layers as shared constants. `Loop` wraps one track in a single looping
 * state. The other two layers are written out by hand, with a played state whose `next` leads to a
 * resting "End".
 */
#include "ui/kit/motions.h"

namespace wc {
namespace {

// Needs at least one key, in order of time, since the last key's time becomes the length. That is
// read before `keys` is moved away.
AnimationLayer Loop(Property property, std::vector<Keyframe> keys) {
  const float length = keys.back().time;
  return {.states = {{.name = "loop", .length = length, .tracks = {{"", property, std::move(keys)}}, .loop = true}}};
}

}  // namespace

const AnimationLayer kPulse = Loop(Property::kScale, {{0, 1}, {0.5f, 1.06f}, {1, 1}});
const AnimationLayer kFloat = Loop(Property::kY, {{0, -5}, {1, 5}, {2, -5}});
const AnimationLayer kSway = Loop(Property::kRotation, {{0, -1.5f}, {2, 1.5f}, {4, -1.5f}});
// The shake ends at 0.46 s; the key at 2 s only holds the rest.
const AnimationLayer kWiggle =
    Loop(Property::kRotation, {{0, 0}, {0.1f, 12}, {0.22f, -10}, {0.34f, 7}, {0.46f, 0}, {2, 0}});
const AnimationLayer kSlowSpin = Loop(Property::kRotation, {{0, 0}, {24, -360, Ease::kLinear}});
const AnimationLayer kFastSpin = Loop(Property::kRotation, {{0, 0}, {1, -360, Ease::kLinear}});

const AnimationLayer kPopIn{.states = {
                                {.name = "open",
                                 .length = 0.3f,
                                 .tracks = {{"", Property::kScale, {{0, 0}, {0.3f, 1, Ease::kOutBack}}}},
                                 .next = "End"},
                                {.name = "End"},
                            }};

const AnimationLayer kBump{
    .states = {
        {.name = "End"},
        {.name = "action",
         .length = 0.3f,
         .tracks = {{"", Property::kScale, {{0, 1}, {0.08f, 1.2f, Ease::kOutQuad}, {0.3f, 1, Ease::kOutBack}}}},
         .next = "End"},
    }};

}  // namespace wc
