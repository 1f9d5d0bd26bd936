/*
 * Draws the daily-reward popup in one of three layouts, chosen by how far the player is in the
 * cycle. The builder takes the day from the profile and stores it in the component, which later
 * pays for that same day. Days count from 0 in the code and from 1 on the screen.
 */
#include "rewards/daily_reward/daily_reward_popup.h"
#include "state/hub/game_context.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

constexpr int kLastDay = kDailyRewardDays - 1;
constexpr const char* kPictures[kDailyRewardDays]{"rewards/coins-1",      "rewards/coins-2", "rewards/coins-2",
                                                  "rewards/coins-3",      "rewards/coins-4", "rewards/coins-5",
                                                  "rewards/gold-box-open"};

// A well with the day's name on its top edge. Today's is lit.
Node& AddDay(Node& panel, int day, bool isToday, Vec2 position, Vec2 size) {
  Node& well = Picture(panel, isToday ? "kit/well-lit" : "kit/well", position, size).node();
  well.name = fmt::format("day_{}", day + 1);
  Pill(well, isToday ? Hue::kGreen : Hue::kViolet, {0, size.y / 2}, {170, 42}).SetPhrase("DAILY_05", day + 1);
  return well;
}

void AddPile(Node& well, int day, bool isToday, Vec2 position, float side) {
  // Added before the pile, so that the rays lie behind it.
  if (isToday) Rays(well, position, side * 1.6f);
  Node& pile = Picture(well, kPictures[day], position, Vec2(side)).node();
  if (isToday) pile.Add<Animator>(kPulse);
}

// The day's gold, and the same again as a bonus.
void AddAmounts(Node& well, int day, Vec2 position, float scale) {
  Node& amounts = well.AddChild("amounts", position);
  amounts.scale = Vec2(scale);
  const int gold = DailyRewardPopup::GoldOfDay(day);
  // The number is aligned to its right edge at -8 and the pill begins at 0, so a longer number
  // grows away from the pill.
  Label(amounts, kAmountStyle.Sized(48).Aligned(Align::kRight), {-54, 0}, {92, 0}).SetNumber(gold);
  Pill(amounts, Hue::kRed, {50, 0}, {100, 44}).Set(fmt::format("+{}", gold));
}

void AddTallDay(Node& panel, int day, bool isToday, Vec2 position, Vec2 size) {
  Node& well = AddDay(panel, day, isToday, position, size);
  // Only the last day's own layout, 590 high, takes the larger scale; the other wells are 280 and
  // 350.
  const float scale = size.y > 400 ? 1.4f : 1;
  // The shorter side sets the size of the picture, with 30 of the height kept back: 252 by 280
  // gives 250 * 0.62 = 155.
  AddPile(well, day, isToday, {0, 24 * scale}, std::min(size.x, size.y - 30) * 0.62f);
  AddAmounts(well, day, {0, 46 * scale - size.y / 2}, scale);
}

void AddLastDayAhead(Node& panel, int today, float y) {
  Node& well = AddDay(panel, kLastDay, false, {0, y}, {520, 190});
  AddPile(well, kLastDay, false, {-166, -6}, 150);
  AddAmounts(well, kLastDay, {84, 24}, 1);
  // The days still to wait: 6 on the first day, 1 on the sixth.
  Label(well, kCaptionStyle.Sized(26).Wrapped(), {90, -44}, {310, 70}).SetPhrase("DAILY_07", kLastDay - today);
}

// Days 1 to 5: today, tomorrow, a marker for each day between, and the last.
void DailyRewardType1(Node& panel, int today) {
  AddTallDay(panel, today, true, {-134, 160}, {252, 280});
  AddTallDay(panel, today + 1, false, {134, 160}, {252, 280});
  // Today, tomorrow and the last day have wells of their own. On day 0 that leaves 6 - 0 - 2 = 4
  // markers, numbered 3 to 6 and centred at -111, -37, 37 and 111; on day 4 it leaves none.
  const int between = kLastDay - today - 2;
  for (int i = 0; i < between; ++i) {
    Node& marker = Picture(panel, "kit/medallion", {(i - (between - 1) / 2.f) * 74, -28}).node();
    Label(marker, kCaptionStyle.Sized(28)).SetNumber(today + 3 + i);
  }
  AddLastDayAhead(panel, today, -194);
}

void DailyRewardType2(Node& panel) {
  AddTallDay(panel, kLastDay - 1, true, {0, 125}, {520, 350});
  AddLastDayAhead(panel, kLastDay - 1, -194);
}

void DailyRewardType3(Node& panel) { AddTallDay(panel, kLastDay, true, {0, 5}, {520, 590}); }

}  // namespace

void BuildDailyRewardPopup(Node& root) {
  auto& popup = root.Add<DailyRewardPopup>();
  Node& panel = PopupFrame(root, {.title = "DAILY_TITLE", .height = 800, .width = 600, .host = 8});
  OnPopupBack(root, [&popup] { popup.CloseNoReward(); });

  const int today = popup.dailyRewardTime = Profile().dailyRewardTime;
  // The last two days are sorted out first, because DailyRewardType1 needs a tomorrow that is not
  // the last day.
  if (today == kLastDay) {
    DailyRewardType3(panel);
  } else if (today == kLastDay - 1) {
    DailyRewardType2(panel);
  } else {
    DailyRewardType1(panel, today);
  }
  Label(panel, "DAILY_HINT", kCaptionStyle, {0, -318}, {520, 34});
  TextButton(panel, "get", "COMMON_GET", {.position = {0, -400}}, [&popup] { popup.GetButton(); });
}

}  // namespace wc
