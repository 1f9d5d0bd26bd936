#pragma once

#include "engine/scene/node.h"

namespace wc {

class ScrollView;

// The rules in pictures, as one long page with a tab for each chapter.
class HelpPopup : public Component {
 public:
  Ref<ScrollView> scrollRect;

  void Close();

  void OnEnable() override;
};

void BuildHelpPopup(Node& root);

}  // namespace wc
