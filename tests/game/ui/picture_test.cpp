#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/draw/painter.h"
#include "support/player/board_play.h"
#include "ui/popups/popup_type.h"

namespace wc {
namespace {

// Pictures that start afresh on the shared texture are sampled at other places, which may change a pixel by a shade.
constexpr int kShades = 2;

int PixelsApart(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const Pixel p = a.pixels[i], q = b.pixels[i];
    count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > kShades;
  }
  return count;
}

// A picture that is kept from frame to frame, and drawn again only where it changes, looks as one drawn whole: as one
// drawn after the shared texture started afresh, which a kept picture does not outlive.
TEST(Picture, DrawnInEveryFrameItLooksAsDrawnAfresh) {
  const std::vector<std::pair<std::string, std::function<void(Player&)>>> views{
      {"the main menu", [](Player& player) { player.Until("main_menu"); }},
      {"the stage list", [](Player& player) { player.Tap("main_menu/stages"); }},
      {"a stage", [](Player& player) { AwaitBoard(player); }},
      {"a stage under a popup", [](Player& player) {
         AwaitBoard(player);
         player.Back();
         player.Until(PopupAddress(PopupType::PAUSE));
       }}};
  for (const auto& [view, reach] : views) {
    Player player({.stage = view.starts_with("a stage") ? EasyStage() : ""});
    reach(player);
    for (int frame = 0; frame < 90; ++frame) {
      player.Picture();
      player.Step();
    }
    const Bitmap kept = player.Picture();
    Painter::Get().StartAfresh();
    EXPECT_EQ(PixelsApart(kept, player.Picture()), 0) << view;
  }
}

}  // namespace
}  // namespace wc
