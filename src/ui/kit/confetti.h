#pragma once

#include "engine/scene/node.h"

namespace wc {

// Confetti that bursts out as it is shown, and then keeps falling, from a little above the middle of `parent`; move
// it elsewhere by its position. Add it before the card, the singers and the pictures, which then stand in front of
// it: it must not cross their words.
Node& Confetti(Node& parent);

}  // namespace wc
