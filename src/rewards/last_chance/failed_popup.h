#pragma once

#include "engine/scene/node.h"

namespace wc {

class Text;

// The end of a lost stage: why it was lost, and what was left of its goal.
class FailedPopup : public Component {
 public:
  Ref<Text> stage, reason, goalCaption, scoreGoal;
  Ref<Node> goalsLeft;

  // Both are ignored while the popup opens: a second tap that was meant for the offer before it must not land here.
  void GotoMain();
  void GotoRetry();

  void OnEnable() override;

 private:
  bool TakesAnswer() const;
};

void BuildFailedPopup(Node& root);

}  // namespace wc
