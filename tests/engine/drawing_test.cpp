/*
 * Draws small scenes with a running engine and reads the pixels back to see what ended up on top.
 * Tests build nodes under the canvas with Square or a label, call Draw, and probe the picture with
 * At in canvas coordinates. Several draw many frames in a row, because pictures kept from one
 * frame to the next must not change what is seen.
 */
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/running_engine.h"
#include "support/common/eventually.h"

namespace wc {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class Drawing : public RunningEngine {
 protected:
  // The bitmap's size and the size on the canvas are independent: 500 pixels may be shown 100
  // units wide. Each call makes a bitmap of its own, even for equal colors.
  Node& Square(Node& parent, Pixel color, Vec2 position, int pixels = 8, float side = 100) {
    Bitmap bitmap(pixels, pixels);
    std::ranges::fill(bitmap.pixels, color);
    return parent.AddChild("square", position, {side, side}).Add<Image>(Sprite::FromBitmap(bitmap)).node();
  }
  void Draw() {
    engine.Draw();
    picture = device.window.renderer().ReadPixels();
  }
  // Canvas coordinates start at the center with y upward, picture rows at the top. So 0,500 on the
  // canvas is column 360, row 140.
  Pixel At(int x, int y) const { return picture.At(360 + x, 640 - y); }

  Node& canvas = Canvas();
  Bitmap picture;
};

TEST_F(Drawing, GoesByLayerOrderDepthAndTreeAndStaysWithinAClip) {
  // On the left, layer outweighs order. In the middle, the smaller depth lies on top although it
  // was added first. On the right, the later node covers the earlier one, but its window is 20
  // wide and reaches only 10 from its center, so 25 above it the red shows again.
  Square(canvas, kRed, {-200, 0}).layer = 1;
  Square(canvas, kGreen, {-200, 0}).order = 9;
  Square(canvas, kGreen, {0, 0}).depth = 1;
  Square(canvas, kBlue, {0, 0}).depth = 2;
  Square(canvas, kRed, {200, 0});
  Node& window = canvas.AddChild("window", {200, 0}, {20, 20});
  window.clips = true;
  Square(window, kBlue, {0, 0});
  Draw();
  EXPECT_EQ(At(-200, 0), kRed);
  EXPECT_EQ(At(0, 0), kGreen);
  EXPECT_EQ(At(200, 0), kBlue);
  EXPECT_EQ(At(200, 25), kRed);
}

TEST_F(Drawing, StaysRightWhenAFrameOutgrowsTheSharedTexture) {
  constexpr int kSquares = 24;  // sixteen of this size fill it
  const auto colorOf = [](int i) { return Pixel{static_cast<std::uint8_t>(i * 10), 0, 0, 255}; };
  for (int i = 0; i < kSquares; ++i) Square(canvas, colorOf(i), {i % 6 * 110 - 275, i / 6 * 110}, 500);
  // The second frame starts with whatever the first left in the shared texture, so both have to
  // come out right.
  for (int frame = 0; frame < 2; ++frame) {
    Draw();
    for (int i = 0; i < kSquares; ++i) EXPECT_EQ(At(i % 6 * 110 - 275, i / 6 * 110), colorOf(i)) << i;
  }
}

TEST_F(Drawing, WhatMovesOverAPictureThatIsKeptLeavesNoTrace) {
  Node& backdrop = canvas.AddChild("backdrop", {0, 0}, kCanvasSize);
  backdrop.Add<ColorFill>(Rgb(0x00ff00));
  Square(canvas, kRed, {-200, 0});
  Node& moving = Square(canvas, kBlue, {0, 0});
  Node& hidden = Square(canvas, kBlue, {200, 0});
  Square(canvas, kRed, {200, 0});
  for (int frame = 0; frame < 12; ++frame) {
    moving.position.x = frame * 10.f;
    hidden.position.y = frame * 1.f;
    Draw();
    EXPECT_EQ(At(-200, 0), kRed);
    EXPECT_EQ(At(frame * 10, 0), kBlue) << frame;
    // The blue square reaches 50 to each side and moves 10 a frame, so this point lies on the
    // strip it has just left. A kept picture with the square still in it would show blue here.
    EXPECT_EQ(At(frame * 10 - 60, 0), kGreen) << frame;
    EXPECT_EQ(At(200, 0), kRed) << frame;
  }
}

// Most of the picture moves beneath what stands still over it, beside what stands still and something that comes and
// goes: what is kept from frame to frame is only what nothing that moves lies beneath.
TEST_F(Drawing, WhatMovesBeneathAPictureThatStandsStillStaysBeneathIt) {
  Node& backdrop = canvas.AddChild("backdrop", {0, 0}, kCanvasSize);
  backdrop.Add<ColorFill>(Rgb(0x00ff00));
  Square(canvas, kRed, {0, 500});
  Node& moving = Square(canvas, kBlue, {0, 0}, 8, 600);
  Square(canvas, kRed, {0, 0});
  Node& blinking = Square(canvas, kRed, {0, -500});
  for (int frame = 0; frame < 12; ++frame) {
    moving.position.x = frame * 10.f;
    blinking.SetActive(frame % 2 == 0);
    Draw();
    EXPECT_EQ(At(0, 500), kRed) << frame;
    EXPECT_EQ(At(0, 0), kRed) << frame;
    // The moving square reaches 300 from its center: 240 to the right is still inside it, and 310
    // to the left is just outside, where the backdrop must be back.
    EXPECT_EQ(At(frame * 10 + 240, 0), kBlue) << frame;
    EXPECT_EQ(At(frame * 10 - 310, 0), kGreen) << frame;
    EXPECT_EQ(At(0, -500), frame % 2 == 0 ? kRed : kGreen) << frame;
  }
}

TEST_F(Drawing, DrawsTheSameAfterStartingAfresh) {
  Square(canvas, kRed, {-200, 0});
  Square(canvas, kGreen, {0, 0});
  auto& label = canvas.AddChild("label", {200, 0}).Add<Text>(TextStyle{.outline = Rgb(0)});
  FrameBudget::Get().Limit({});
  label.Set("afresh");
  for (int frame = 0; frame < 2; ++frame) Draw();  // a label takes its place in its first frame
  const Bitmap before = picture;
  const int uploads = Painter::Get().uploads();
  Painter::Get().StartAfresh();
  Draw();
  EXPECT_EQ(picture.pixels, before.pixels);
  // The two squares and the label are each uploaded once more.
  EXPECT_EQ(Painter::Get().uploads(), uploads + 3);
}

TEST_F(Drawing, ANumberThatChangesIsNotTypesetAgain) {
  auto& label = canvas.AddChild("label").Add<Text>(TextStyle{.outline = Rgb(0)});
  // This number contains each digit from 0 to 9, so the digits of 907 are already on hand and the
  // change needs no upload.
  label.SetNumber(1234567890);
  Draw();
  const Bitmap before = picture;
  const int uploads = Painter::Get().uploads();
  label.SetNumber(907);
  Draw();
  EXPECT_EQ(Painter::Get().uploads(), uploads);
  EXPECT_NE(picture.pixels, before.pixels);
}

TEST_F(Drawing, ATextThatIsNotWaitedForArrivesAndTheOldOneShowsMeanwhile) {
  Draw();
  const Bitmap blank = picture;
  auto& label = canvas.AddChild("label").Add<Text>(TextStyle{});
  label.Set("before");
  Draw();
  const Bitmap before = picture;
  // Limited only now, after the first text has been drawn, so that there is an old text to go on
  // showing.
  FrameBudget::Get().Limit({});
  label.Set("日本語");
  EXPECT_TRUE(Eventually([&] {
    Draw();
    // No frame on the way may be blank. The loop ends once the picture differs from the one with
    // the old text.
    EXPECT_TRUE(picture.pixels != blank.pixels);
    return picture.pixels != before.pixels;
  }));
}

}  // namespace
}  // namespace wc
