/*
 * Keeps templates by address and swaps the loaded scene when FinishLoad is called.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/world.h"

namespace wc {

void Scenes::Register(std::string address, Template build) { templates_[std::move(address)] = std::move(build); }

Node* Scenes::Instantiate(std::string_view address, Node& parent) const {
  const auto found = templates_.find(address);
  return found == templates_.end() ? nullptr : &parent.Instantiate(found->first, found->second);
}

bool Scenes::FinishLoad() {
  if (!requested_) return false;
  // The request is cleared before building, so a Load made meanwhile waits for the next call.
  const std::string address = *std::exchange(requested_, std::nullopt);
  if (!Has(address)) Fatal("there is no scene " + address);
  if (scene_) scene_->Destroy();
  World::Get().root().Instantiate(address, [&](Node& root) {
    // Set before the template runs, so scene() already works while it builds.
    scene_ = root;
    templates_.at(address)(root);
  });
  return true;
}

}  // namespace wc
