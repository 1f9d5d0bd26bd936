/*
 * Holds pending reminders in a map by identifier and writes the whole map to a JSON file after
 * each change, so that the next run can load it. Update, called once a frame, hands a due reminder
 * to notify-send and then removes it. Times are whole seconds from the calendar, which is kept by
 * reference and must outlive this object.
 */
#include "platform/desktop/system/desktop_notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/desktop/system/launch.h"
#include "platform/files.h"

namespace wc {

using nlohmann::json;

DesktopNotifications::DesktopNotifications(const Folders& folders, const Calendar& calendar)
    : file_(folders.state / "notifications.json"), calendar_(calendar) {
  Load();
}

void DesktopNotifications::Schedule(const Notification& notification) {
  pending_[notification.identifier] = {Now() + notification.delay.count(), notification.title, notification.text};
  Save();
}

void DesktopNotifications::Cancel(int identifier) {
  if (pending_.erase(identifier) > 0) Save();
}

void DesktopNotifications::Update() {
  // Shows one reminder a call, the lowest identifier first; others that are due wait for the next
  // frames.
  const auto due = std::ranges::find_if(pending_, [this](const auto& entry) { return entry.second.due <= Now(); });
  if (due == pending_.end()) return;
  // The "--" keeps a title that begins with a dash from being read as an option.
  Launch({"notify-send", "--app-name=Wild Chorus", "--icon=wildchorus", "--", due->second.title, due->second.text});
  // Removed even if the launch failed, so a missing notify-send is not tried again every frame.
  Cancel(due->first);
}

std::int64_t DesktopNotifications::Now() const { return std::chrono::system_clock::to_time_t(calendar_.Now()); }

void DesktopNotifications::Load() {
  const std::optional<std::string> text = ReadFile(file_);
  if (!text) return;
  try {
    for (const json& entry : json::parse(*text)) {
      const Pending pending{entry.at("due"), entry.at("title"), entry.at("text")};
      if (pending.due > Now()) pending_[entry.at("identifier")] = pending;
    }
  } catch (const json::exception&) {
    // Moved away so that the next Save does not overwrite it. Entries read before the fault stay
    // pending.
    MoveAside(file_);
  }
}

void DesktopNotifications::Save() const {
  json entries = json::array();
  for (const auto& [identifier, pending] : pending_) {
    entries.push_back(
        {{"identifier", identifier}, {"due", pending.due}, {"title", pending.title}, {"text", pending.text}});
  }
  // Invalid UTF-8 in a title is replaced; by default dump would throw.
  WriteFileSafely(file_, entries.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

}  // namespace wc
