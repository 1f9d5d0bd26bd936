#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace wc {

// Reusable copies of one template. Hidden copies wait below the pool's node.
class Pool : public Component {
 public:
  Pool(std::string copyName, Template build, int preload);

  // Shows a copy at `position` below `parent`, making a new one when none is waiting.
  Node& Spawn(Vec2 position, Node& parent);
  // Takes a copy back, now or after a delay, and tells the components of its root. Ignores one that is not out.
  void Despawn(Node& copy, float delay = 0);
  void DespawnAll();

  int CopiesMade() const { return copiesMade_; }

  void Awake() override;
  void Update() override;

 private:
  struct Loan {
    Ref<Node> copy;
    std::optional<double> returnTime;
  };

  void MakeCopy();

  std::string copyName_;
  Template build_;
  int preload_;
  int copiesMade_ = 0;
  std::vector<Ref<Node>> waiting_;
  std::vector<Loan> loans_;
};

}  // namespace wc
