#pragma once

#include "ui/hud/top_info.h"

namespace wc {

// The head-up display of a classic game.
class UIClassicInfo : public TopInfo {
 public:
  Ref<Text> highScore;

  void ShowScore(double value) override;

 protected:
  std::span<const ItemType> Items() const override;
  bool InvitesToBuy() const override { return false; }
};

void BuildClassicDisplay(Node& root);

}  // namespace wc
