#pragma once

#include "engine/scene/node.h"

namespace wc {

class Button;

// The main menu's daily-reward button, which takes presses while today's gold is unclaimed.
class SideButtons : public Component {
 public:
  static void AddTo(Node& menu, Vec2 position);

  // Grey when today's gold has been claimed; otherwise it takes presses again after a moment, with its mark.
  void Offer(bool isDue);

  void OnEnable() override;

 private:
  Ref<Button> btnDaily;
  Ref<Node> mark_;
};

}  // namespace wc
