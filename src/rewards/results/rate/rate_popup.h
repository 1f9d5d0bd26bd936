#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace wc {

// Asks for a rating on the way out of a result. It never closes itself: either answer goes on to leave the scene.
class RatePopup : public Component {
 public:
  std::function<void(bool)> onComplete;  // set by the opener

  // At every tenth result, until the player has rated or has declined three times.
  static bool IsDue(int resultCount);

  // Only the first answer counts.
  void RateButton();
  void Close();

  void OnEnable() override;

 private:
  Sequence CompleteSoon();

  bool isAnswered_ = false;
};

void BuildRatePopup(Node& root);

}  // namespace wc
