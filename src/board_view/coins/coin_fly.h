#pragma once

#include "engine/scene/node.h"

namespace wc {

// A coin on its way to a gold counter. It is destroyed when it arrives, within a second.
class Coin_Fly : public Component {
 public:
  // `DesPos` is a position in its parent. With `coinUpdate` the gold counters catch up at its arrival.
  void SetDes(Vec2 DesPos, bool coinUpdate) { StartSequence(CoinMove(DesPos, coinUpdate), "CoinMove"); }

 private:
  Sequence CoinMove(Vec2 destination, bool coinUpdate);
};

}  // namespace wc
