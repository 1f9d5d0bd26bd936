#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/current.h"
#include "engine/scene/node.h"

namespace wc {

// Scenes and templates by their address, and the one scene that is loaded.
class Scenes : public Current<Scenes> {
 public:
  void Register(std::string address, Template build);
  bool Has(std::string_view address) const { return templates_.contains(address); }

  // A copy of the template, named like its address; null when there is none.
  Node* Instantiate(std::string_view address, Node& parent) const;

  // Replaces the loaded scene at the end of this frame.
  void Load(std::string address) { requested_ = std::move(address); }
  bool IsLoading() const { return requested_.has_value(); }

  // The root of the loaded scene.
  Node& scene() const { return *scene_; }

  // Carries out a requested load; true when there was one.
  bool FinishLoad();

 private:
  std::map<std::string, Template, std::less<>> templates_;
  std::optional<std::string> requested_;
  Ref<Node> scene_;
};

}  // namespace wc
