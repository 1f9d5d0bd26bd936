#pragma once

#include "engine/scene/node.h"

namespace wc {

// The first four are each a `BasicPopup` that needs no `Open`. The two that announce a theme have a "no" button, their
// X, beside the one that accepts.
void BuildHardOpenPopup(Node& root);
void BuildJungleOpenPopup(Node& root);
void BuildHardLockPopup(Node& root);
void BuildJungleLockPopup(Node& root);

// The lock bursts off the theme that is about to open. An `AnimEndDeactive` holds input off until it has played.
void BuildUnlockPopup(Node& root);

}  // namespace wc
