#include "platform/online/online_services.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "base/log.h"

namespace wc {
namespace {

// True when it was done.
template <typename Service>
bool FinishOrLeave(std::unique_ptr<Service>& service, std::string_view name,
                   std::chrono::steady_clock::time_point deadline) {
  const std::vector<std::string> undone = service->Finish(deadline);
  if (undone.empty()) return true;
  LogError(fmt::format("the game ends without waiting longer for the {}: {} is left unfinished", name,
                       fmt::join(undone, ", ")));
  static_cast<void>(service.release());  // its thread may still use it
  return false;
}

}  // namespace

bool OnlineServices::Finish(std::chrono::steady_clock::time_point deadline) {
  const bool webDone = FinishOrLeave(http, "web", deadline);  // first, as it ends its requests at once
  return FinishOrLeave(gameService, "game service", deadline) && webDone;
}

}  // namespace wc
