/*
 * Builds the statistics popup: a panel with the best score and a share button at the top, a grid
 * of animal seats below and a caption at the foot. BuildStatsPopup adds the StatsPopup component
 * first, then hands it the label and the seats made here. The score label gets no text here.
 */
#include "board_view/blocks/value_index.h"
#include "rewards/statistics/stats_popup.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

constexpr int kSeatsInARow = 4;
constexpr Vec2 kFirstSeat{-222, 222};
// The y pitch is negative because rows run downward: they start at 222, -16 and so on.
constexpr Vec2 kSeatPitch{148, -238};

void AddBestScore(Node& panel, StatsPopup& popup) {
  Node& well = Picture(panel, "kit/well-lit", {-54, 412}, {474, 100}).node();
  Picture(well, "rewards/crown", {-182, 2}, Vec2(80));
  Label(well, "COMMON_06", kCaptionStyle, {36, 28}, {320, 30});
  popup.m_HighScore_Label = Label(well, kAmountStyle.Sized(52), {36, -14}, {340, 0});
  popup.m_HighScore_Label->node().name = "best";
  const auto share = [] { Buttons().Button_Share_Stats(); };
  IconButton(panel, "share", "icons/share", {244, 412}, share, Hue::kViolet, 94);
}

Node& UnknownAnimal(Node& well, int value) {
  constexpr TextStyle kFaint = kCaptionStyle.Colored(Rgb(0xcdae7e));
  Node& unknown = well.AddChild("unknown");
  Label(unknown, kFaint.Sized(96), {0, 24}).Set("?");
  Label(unknown, kFaint.Sized(30), {0, -66}).SetNumber(value);
  return unknown;
}

StatsPopup::Seat AddSeat(Node& panel, int slot, std::function<void()> onClick) {
  // Slots fill row by row. Slot 5 is column 1 of row 1, so it lands at (-222 + 148, 222 - 238) =
  // (-74, -16).
  const Vec2 place = kFirstSeat + kSeatPitch * Vec2(slot % kSeatsInARow, slot / kSeatsInARow);
  Node& well = Picture(panel, "kit/well", place, {140, 228}).node();
  well.name = fmt::format("animal_{}", kSlotValues[slot]);
  UICharacter& picture = Portrait(well, {0, 14}, 0.86f);
  picture.SetOnClick(std::move(onClick));
  Gauge& count = Gauge::AddTo(well, {0, -90}, {122, 30}, "kit/gauge-fill-green");
  Node& star = Picture(well, "icons/star", {-54, -86}, Vec2(44)).node();
  return {.picture = picture, .count = count, .star = star, .unknown = UnknownAnimal(well, kSlotValues[slot])};
}

}  // namespace

void BuildStatsPopup(Node& root) {
  auto& popup = root.Add<StatsPopup>();
  Node& panel = PopupFrame(root, {.title = "MYPAGE_01", .height = 1050, .width = 664});
  AddBestScore(panel, popup);
  // AddSeat indexes kSlotValues with the same slot, so that table needs an entry for every seat.
  for (int slot = 0; slot < std::ssize(popup.seats); ++slot) {
    // The slot is copied because the loop goes on changing it. The popup is held by reference, so
    // the handler must not run after the component is gone.
    popup.seats[slot] = AddSeat(panel, slot, [&popup, slot] { popup.Cell_Click(slot); });
  }
  Label(panel, "MYPAGE_02", kCaptionStyle.Sized(26).Wrapped(), {0, -432}, {570, 104});
}

}  // namespace wc
