#pragma once

#include "engine/engine.h"
#include "state/hub/game_context.h"

namespace wc {

// The game on a platform. One can run at a time; when it is gone, the next starts as a new process would.
class Application {
 public:
  // Throws std::runtime_error, with a line fit to show, when an asset that the game cannot do without is missing.
  Application(const Platform& platform, const LaunchOptions& options);
  ~Application();

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
  GameContext context_;
};

}  // namespace wc
