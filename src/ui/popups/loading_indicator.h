#pragma once

#include "engine/scene/node.h"

namespace wc {

// A spinner that holds all input off while the game waits for a service. Starts hidden.
void BuildLoadingIndicator(Node& root);

}  // namespace wc
