#pragma once

#include "engine/scene/node.h"

namespace wc {

// For a combo of 5, 10 and 15, and for the moves left when a stage is cleared.
enum class Praise { kFantastic, kPerfect, kAmazing, kBonusTime };

// Destroys its banner 1.5 seconds after its first frame.
class Prasing_Script : public Component {
 public:
  void Start() override {
    Invoke("Des", 1.5f, [this] { node().Destroy(); });
  }
};

void BuildPraise(Node& root, Praise praise);

}  // namespace wc
