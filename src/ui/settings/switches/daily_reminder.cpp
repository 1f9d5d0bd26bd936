/*
 * Keeps at most one daily reminder scheduled, under a fixed identifier.
 */
#include "ui/settings/switches/daily_reminder.h"

#include "engine/assets/phrases.h"
#include "engine/device.h"
#include "platform/notifications.h"
#include "state/records/date_time.h"

namespace wc {
namespace {

constexpr int kReminderId = 0;
constexpr const char* kTextKeys[]{"PUSH_01", "PUSH_02", "PUSH_03"};

}  // namespace

void NotificationOn() {
  // Cancelling comes first, so the early return below leaves no earlier reminder behind.
  NotificationOff();
  Device& device = Device::Get();
  const DateTime due = DateTime::FromStampText(Settings().GetString("NOTIFICATION_TIME", "0")).AddDays(1);
  const DateTime now = DateTime::Now(device.calendar);
  if (due <= now) return;
  // Rounded up to whole seconds so that it never comes early: 90.2 seconds become 91.
  device.notifications.Schedule({.identifier = kReminderId,
                                 .delay = std::chrono::ceil<std::chrono::seconds>(due - now),
                                 .title = Phrase("RELEASE_01"),
                                 .text = Phrase(kTextKeys[device.sparkle.Range(0, 3)])});
}

void NotificationOff() { Device::Get().notifications.Cancel(kReminderId); }

}  // namespace wc
