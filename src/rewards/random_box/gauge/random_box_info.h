#pragma once

#include "engine/scene/node.h"

namespace wc {

class BoxMeter;
class Text;

// The menus' gauge of unspent stars, which opens a random box.
class RandomBoxInfo : public Component {
 public:
  Ref<BoxMeter> meter;
  Ref<Text> description;

  // Refreshes every gauge of the scene.
  static void UpdateRandomInfo();
  void UpdateInfo();
  void RewardOpen();

  void Awake() override;
  void OnEnable() override { UpdateInfo(); }
  void OnDestroy() override;
};

// 440 wide, and reaches from 45 above `root` to 70 below it.
void BuildRandomBoxInfo(Node& root);

}  // namespace wc
