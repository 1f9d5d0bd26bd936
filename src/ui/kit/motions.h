#pragma once

#include "engine/motion/animator.h"

namespace wc {

// Endless small motions for any node: `node.Add<Animator>(kPulse)`.
extern const AnimationLayer kPulse;
extern const AnimationLayer kFloat;
extern const AnimationLayer kSway;
extern const AnimationLayer kWiggle;  // a shake now and then, to catch the eye
extern const AnimationLayer kSlowSpin;
extern const AnimationLayer kFastSpin;

// Springs up from nothing whenever it is shown, then rests in "End".
extern const AnimationLayer kPopIn;
// Rests in "End"; the trigger "action" gives it a bump.
extern const AnimationLayer kBump;

}  // namespace wc
