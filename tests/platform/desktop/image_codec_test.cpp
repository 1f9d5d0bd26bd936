/*
 * Encodes and decodes small images in memory and reads fixtures made elsewhere. Decoding gives
 * premultiplied pixels, or nothing when the bytes are no complete PNG or JPEG or a side is over
 * the limit.
 */
#include "platform/image_codec.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/common/project_paths.h"

namespace wc {
namespace {

std::string Fixture(const char* name) { return ReadFile(SourcePath("tests/fixtures/images") / name).value(); }

TEST(ImageCodec, PremultipliedPixelsSurviveAPng) {
  Bitmap bitmap(3, 2);
  // PNG stores colours without premultiplying, so low alphas are the hard case: 2 of 4 is stored
  // as 128 of 255 and must come back as 2.
  bitmap.pixels = {{255, 0, 0, 255}, {0, 64, 128, 128}, {}, {1, 2, 3, 4}, {9, 200, 77, 254}, {10, 20, 30, 255}};
  const Bitmap decoded = DecodeImage(EncodePng(bitmap)).value();
  EXPECT_EQ(decoded.width, 3);
  EXPECT_EQ(decoded.pixels, bitmap.pixels);
}

TEST(ImageCodec, ReadsWhatOtherProgramsWrite) {
  EXPECT_EQ(DecodeImage(Fixture("palette_2x1.png")).value().pixels, (std::vector<Pixel>{{255, 128, 0, 255}, {}}));
  const Pixel corner = DecodeImage(Fixture("progressive_24x16.jpg")).value().At(23, 15);
  // JPEG is lossy, so the colours are only near.
  EXPECT_NEAR(corner.r, 200, 3);
  EXPECT_NEAR(corner.b, 50, 3);
  EXPECT_EQ(corner.a, 255);
}

TEST(ImageCodec, TheLimitHoldsForEitherSide) {
  // Wide, tall and both: 24 is still within a limit of 24, but not of 23.
  for (const std::string& bytes :
       {EncodePng(Bitmap(24, 1)), EncodePng(Bitmap(1, 24)), Fixture("progressive_24x16.jpg")}) {
    EXPECT_TRUE(DecodeImage(bytes, 24));
    EXPECT_FALSE(DecodeImage(bytes, 23));
  }
}

TEST(ImageCodec, OtherFormatsAndCutFilesGiveNothing) {
  const std::string png = EncodePng(Bitmap(8, 8)), jpeg = Fixture("progressive_24x16.jpg");
  // The long PNG cut ends after the header, and the last JPEG cut just before the scan data, so
  // both still tell their size.
  const std::string kCases[] = {"",
                                "<html>",
                                "P6 1 1 255 abc",
                                png.substr(0, 20),
                                png.substr(0, 45),
                                jpeg.substr(0, 5),
                                jpeg.substr(0, jpeg.find("\xff\xda"))};
  for (const std::string& bytes : kCases) EXPECT_FALSE(DecodeImage(bytes)) << bytes.size();
}

}  // namespace
}  // namespace wc
