#pragma once

namespace wc {

// Schedules the one reminder of the daily reward for a day after the claim stored in "NOTIFICATION_TIME", in place of
// any earlier one. When that moment has passed there is no reminder.
void NotificationOn();
void NotificationOff();

}  // namespace wc
