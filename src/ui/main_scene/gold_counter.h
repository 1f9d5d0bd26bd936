#pragma once

#include "base/geometry.h"

namespace wc {

class CoinUpdate;
class Node;

// The player's gold with its coin, 230 wide; it keeps itself up to date.
CoinUpdate& GoldCounter(Node& parent, Vec2 position);

}  // namespace wc
