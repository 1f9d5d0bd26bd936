#pragma once

#include "engine/scene/node.h"

namespace wc {

inline constexpr char kFrontSceneAddress[] = "Front";

// The first scene: starts the process-wide services, then hands over to the main scene under the overlay.
class FrontScene : public Component {
 public:
  void Awake() override;
  void Start() override { StartSequence(StartUp()); }

 private:
  Sequence StartUp();
};

void BuildFrontScene(Node& root);

}  // namespace wc
