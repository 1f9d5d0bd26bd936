#pragma once

#include "platform/calendar.h"
#include "platform/desktop/online/game_service/folder_game_service.h"
#include "platform/folders.h"
#include "platform/online/online_services.h"

namespace wc {

// Writes nothing and starts nothing yet. The calendar must outlive the result. Throws std::runtime_error, with a line
// fit to show, when the shipped settings are missing.
OnlineServices MakeDesktopOnlineServices(const Folders& folders, const Calendar& calendar,
                                         FolderGameService::Clock clock = FolderGameService::Clock::kReal);

}  // namespace wc
