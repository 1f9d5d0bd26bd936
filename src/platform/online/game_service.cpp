/*
 * Looks the name up by the enumerator's number, so the table must keep the order of ServiceStatus.
 */
#include "platform/online/game_service.h"

namespace wc {

std::string_view StatusName(ServiceStatus status) {
  constexpr std::string_view kNames[] = {"success", "time-out", "internal error", "authentication error", "bad input"};
  return kNames[static_cast<int>(status)];
}

}  // namespace wc
