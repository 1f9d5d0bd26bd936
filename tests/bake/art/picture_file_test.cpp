#include "bake/art/picture_file.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fmt/core.h>

#include "bake/art/art_error.h"
#include "bake/art/svg_renderer.h"

namespace wc {
namespace {

Bitmap Orange(float opacity) {
  return RenderSvg(
      fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16' viewBox='0 0 3 2'>"
                  "<rect width='3' height='2' fill='#ff8000' opacity='{}'/></svg>",
                  opacity));
}

TEST(PictureFile, KeepsTheSizeAndTheColourOfTheDrawing) {
  const std::tuple<const char*, float, int> kCases[] = {{".jpg", 1, 255}, {".png", 1, 255}, {".png", 0.25f, 64}};
  for (const auto& [extension, opacity, alpha] : kCases) {
    SCOPED_TRACE(fmt::format("{} at {}", extension, opacity));
    const std::string bytes = EncodePicture(Orange(opacity), extension);
    IntVec2 size{0, 0};
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(size, IntVec2(24, 16));
    const int expected[] = {255, 128, 0, alpha};
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(decoded[channel], expected[channel], 3);
    stbi_image_free(decoded);
  }
}

TEST(PictureFile, RefusesWhatWouldComeOutWrong) {
  EXPECT_THROW(EncodePicture(Orange(0.25f), ".jpg"), ArtError);
  EXPECT_THROW(EncodePicture(Orange(1), ".gif"), ArtError);
  EXPECT_THROW(RenderSvg("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 3 2'/>"), ArtError);
  EXPECT_THROW(RenderSvg("<svg"), ArtError);
}

}  // namespace
}  // namespace wc
