/*
 * Draws small boxes with the offscreen renderer and compares every pixel, then holds one larger
 * picture against that of a desktop window. The tests share DrawBox, which turns a rectangle into
 * two triangles, and Row, which makes a texture's content. Pixels are premultiplied, and
 * ReadPixels gives them row by row from the top left.
 */
#include <gtest/gtest.h>

#include "platform/desktop/display/desktop_window.h"
#include "platform/desktop/display/offscreen_renderer.h"
#include "support/desktop/virtual_display.h"

namespace wc {
namespace {

// Premultiplied: half red is 128 in red with an alpha of 128, not 255.
constexpr Pixel kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kHalfRed{128, 0, 0, 128};
constexpr Pixel kPlain{255, 255, 255, 255};

// The caller passes only the options, such as texture and clip; the geometry is filled in here.
// The arrays end with this call, so Draw must not keep them.
void DrawBox(Renderer& renderer, Rect box, Pixel color, Triangles triangles = {}) {
  const Vertex vertices[] = {{box.min, color, {0, 0}},
                             {{box.max.x, box.min.y}, color, {1, 0}},
                             {box.max, color, {1, 1}},
                             {{box.min.x, box.max.y}, color, {0, 1}}};
  // Both triangles share the diagonal from box.min to box.max.
  const int indices[] = {0, 1, 2, 0, 2, 3};
  triangles.vertices = vertices;
  triangles.indices = indices;
  renderer.Draw(triangles);
}

Bitmap Row(std::vector<Pixel> pixels) {
  Bitmap bitmap(pixels.size(), 1);
  bitmap.pixels = pixels;
  return bitmap;
}

TEST(Renderer, BlendsPremultipliedUnlessOpaque) {
  const auto renderer = MakeOffscreenRenderer({5, 2});
  const auto texture = renderer->CreateTexture({1, 1});
  texture->Update({0, 0}, Row({kHalfRed}));
  renderer->BeginFrame(Rgb(0x0000ff));
  DrawBox(*renderer, {{0, 0}, {1, 1}}, kHalfRed, {.opaque = true});
  DrawBox(*renderer, {{1, 0}, {2, 1}}, kHalfRed);
  DrawBox(*renderer, {{2, 0}, {3, 1}}, kPlain, {.texture = texture.get(), .opaque = true});
  DrawBox(*renderer, {{3, 0}, {4, 1}}, kPlain, {.texture = texture.get()});
  DrawBox(*renderer, {{4, 0}, {5, 1}}, {128, 128, 128, 128}, {.texture = texture.get()});

  // Blue keeps what the alpha leaves: 255 - 128 = 127. The tinted texture has 128 * 128 / 255 = 64
  // in red and alpha, which leaves 255 - 64 = 191. An opaque draw ignores alpha and replaces the
  // blue.
  const Pixel replaced{128, 0, 0, 255}, mixed{128, 0, 127, 255}, faded{64, 0, 191, 255};
  EXPECT_EQ(renderer->ReadPixels().pixels,
            (std::vector{replaced, mixed, replaced, mixed, faded, kBlue, kBlue, kBlue, kBlue, kBlue}));
}

TEST(Renderer, AClipCountsFromTheTopLeftAndEndsWithItsDraw) {
  const auto renderer = MakeOffscreenRenderer({2, 2});
  const Rect all{{0, 0}, {2, 2}};
  renderer->BeginFrame(Rgb(0x0000ff));
  // Reaches outside the frame and leaves the top left pixel. The next two clips, one without width
  // and one turned inside out, must let nothing through.
  DrawBox(*renderer, all, kRed, {.clip = Rect{{-5, -5}, {1, 1}}});
  DrawBox(*renderer, all, kRed, {.clip = Rect{{1, 1}, {1, 2}}});
  DrawBox(*renderer, all, kRed, {.clip = Rect{{2, 2}, {0, 0}}});
  // Has no clip of its own, so a clip left over from the draws above would swallow it.
  DrawBox(*renderer, {{1, 1}, {2, 2}}, kGreen);
  EXPECT_EQ(renderer->ReadPixels().pixels, (std::vector{kRed, kBlue, kBlue, kGreen}));
}

TEST(Renderer, ChangingOrFreeingATextureLeavesEarlierDrawsAlone) {
  const auto renderer = MakeOffscreenRenderer({2, 2});
  auto texture = renderer->CreateTexture({2, 1});
  renderer->BeginFrame(kWhite);
  texture->Update({0, 0}, Row({kRed, kBlue}));
  DrawBox(*renderer, {{0, 0}, {2, 1}}, kPlain, {.texture = texture.get()});
  // Only the second texel changes: the row drawn before must stay blue there, while the next row
  // gets green.
  texture->Update({1, 0}, Row({kGreen}));
  DrawBox(*renderer, {{0, 1}, {2, 2}}, kPlain, {.texture = texture.get()});
  // Freed before the pixels are read, so the draws must not need the texture any longer.
  texture.reset();
  EXPECT_EQ(renderer->ReadPixels().pixels, (std::vector{kRed, kBlue, kRed, kGreen}));
}

// Edges through the middle of pixels, and a clip, are where drawing into a texture could round otherwise.
TEST(Renderer, ATextureDrawnIntoAndCopiedGivesTheSamePixels) {
  const auto renderer = MakeOffscreenRenderer({4, 4});
  const auto paint = [&] {
    // Covers everything first, so it does not matter what the frame or the new texture held.
    DrawBox(*renderer, {{0, 0}, {4, 4}}, kBlue, {.opaque = true});
    DrawBox(*renderer, {{0.5f, 1.5f}, {3.5f, 2.5f}}, kHalfRed);
    DrawBox(*renderer, {{0, 0}, {4, 4}}, kGreen, {.clip = Rect{{3, 0}, {4, 1}}});
  };
  renderer->BeginFrame(kWhite);
  paint();
  const Bitmap direct = renderer->ReadPixels();
  const auto target = renderer->CreateTarget({4, 4});
  renderer->DrawInto(target.get());
  paint();
  // Null leads drawing back to the frame.
  renderer->DrawInto(nullptr);
  renderer->BeginFrame(kWhite);
  DrawBox(*renderer, {{0, 0}, {4, 4}}, kPlain, {.texture = target.get(), .opaque = true});
  EXPECT_EQ(renderer->ReadPixels().pixels, direct.pixels);
}

TEST(Renderer, OffscreenGivesTheWindowsSmoothPixels) {
  const auto paint = [](Renderer& renderer) {
    const auto texture = renderer.CreateTexture({3, 1});
    texture->Update({0, 0}, Row({kRed, kGreen, kHalfRed}));
    renderer.BeginFrame(Rgb(0x336699));
    DrawBox(renderer, {{10.3f, 20.7f}, {200.2f, 300.4f}}, {200, 220, 180, 230}, {.texture = texture.get()});
    return renderer.ReadPixels();
  };
  // Has to exist before the window is opened.
  const VirtualDisplay display({640, 480});
  const Bitmap shown = paint(OpenDesktopWindow()->renderer());
  // Three texels over 190 pixels have their centres near x = 42 and 105 for the first two. Between
  // them the colour must change gradually; without that, equal pictures would say nothing about
  // smoothing.
  EXPECT_NE(shown.At(60, 100), shown.At(65, 100));
  EXPECT_TRUE(paint(*MakeOffscreenRenderer({shown.width, shown.height})).pixels == shown.pixels);
}

}  // namespace
}  // namespace wc
