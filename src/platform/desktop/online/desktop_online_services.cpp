/*
 * Puts together the desktop's online services: a game service that works in a folder, HTTP through
 * curl, and analytics, crash reports and install attribution that are given files in the state
 * folder.
 */
#include "platform/desktop/online/desktop_online_services.h"

#include "platform/desktop/online/http/curl_http_client.h"
#include "platform/desktop/online/reports/file_analytics.h"
#include "platform/desktop/online/reports/file_crash_reporter.h"
#include "platform/desktop/online/reports/file_install_attribution.h"

namespace wc {

OnlineServices MakeDesktopOnlineServices(const Folders& folders, const Calendar& calendar,
                                         FolderGameService::Clock clock) {
  // Loaded before the rest, because the game service takes its folder from the settings; if this
  // throws, no service has been made yet.
  const ServiceSettings settings = LoadServiceSettings(folders);
  return {
      .settings = settings,
      .gameService = std::make_unique<FolderGameService>(settings.gameServiceFolder, calendar, clock),
      .http = std::make_unique<CurlHttpClient>(),
      .analytics = std::make_unique<FileAnalytics>(folders.state / "analytics.jsonl", calendar),
      .crashReporter = std::make_unique<FileCrashReporter>(folders.state / "last_crash.txt", calendar),
      .installAttribution = std::make_unique<FileInstallAttribution>(folders.state / "installed.txt", calendar),
  };
}

}  // namespace wc
