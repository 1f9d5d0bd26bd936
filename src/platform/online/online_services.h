#pragma once

#include <memory>

#include "platform/online/analytics.h"
#include "platform/online/crash_reporter.h"
#include "platform/online/game_service.h"
#include "platform/online/http_client.h"
#include "platform/online/install_attribution.h"
#include "platform/online/service_settings.h"

namespace wc {

// One of each, for the life of the application. A test may put its own in the place of any.
struct OnlineServices {
  ServiceSettings settings;
  std::unique_ptr<GameService> gameService;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<CrashReporter> crashReporter;
  std::unique_ptr<InstallAttribution> installAttribution;

  // Once a frame, before the game's own calls: delivers the answers that are ready.
  void Update() {
    gameService->Update();
    http->Update();
  }

  // For the end of the process, once the game has gone: gives the game service's and the web's threads until the
  // deadline to finish. A service that is still at work then, perhaps on a drive that has stalled, is left running and
  // never destroyed, and the log says what it leaves undone. False when one was left so: the process should end at
  // once, before anything that such a thread may still touch is destroyed.
  bool Finish(std::chrono::steady_clock::time_point deadline);
};

}  // namespace wc
