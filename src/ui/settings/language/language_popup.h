#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace wc {

// The choice of language. It stays open while everything on screen changes.
class LanguagePopup : public Component {
 public:
  std::vector<Ref<Node>> langButtons;  // in the order of `kLanguages`, each with a child "highlight"

  // An empty name changes nothing.
  void SetLanguage(std::string_view name);
  // Back to the settings. Ignored while the popup is opening or closing.
  void Close();
  bool IsPlaying() const;

  void OnEnable() override;

 private:
  void ShowChoice();
};

void BuildLanguagePopup(Node& root);

}  // namespace wc
