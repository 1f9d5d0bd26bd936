#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace wc {

// The choice of language. It stays open while everything on screen changes.
class LanguagePopup : public Component {
 public:
  std::vector<Ref<Node>> highlights;  // in the order of `kLanguages`

  void SetLanguage(std::string_view name);

  void OnEnable() override;

 private:
  void ShowChoice();
};

void BuildLanguagePopup(Node& root);

}  // namespace wc
