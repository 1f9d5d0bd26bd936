#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace wc {

class Animator;
class Text;

// A label of the player's gold. All that are shown say the same.
class CoinUpdate : public Component {
 public:
  Ref<Text> coinText;
  // On a counter that also shows what was gained; its animator has the trigger "action".
  Ref<Text> gainText;
  Ref<Animator> gainAnimator;

  static void UpdateCoin(std::string_view text);
  static void CountUp(int from, int to);
  static void StopCounting();

  // The label that flying coins should aim at: the last one shown, or null.
  static CoinUpdate* Newest();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wc
