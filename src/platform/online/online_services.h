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
};

}  // namespace wc
