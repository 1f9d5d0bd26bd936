#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "platform/calendar.h"
#include "platform/folders.h"
#include "platform/notifications.h"

namespace wc {

// Keeps reminders in the state folder and shows them through notify-send. One that fell due while the game was not
// running is dropped: the player is back already.
class DesktopNotifications : public Notifications {
 public:
  DesktopNotifications(const Folders& folders, const Calendar& calendar);

  void Schedule(const Notification& notification) override;
  void Cancel(int identifier) override;
  void Update() override;

 private:
  struct Pending {
    std::int64_t due = 0;  // seconds since 1970
    std::string title;
    std::string text;
  };

  std::int64_t Now() const;
  void Load();
  void Save() const;

  std::filesystem::path file_;
  const Calendar& calendar_;
  std::map<int, Pending> pending_;
};

}  // namespace wc
