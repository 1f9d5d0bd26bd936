#include "bake/art/sprite_baker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "bake/art/art_error.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Svg(const std::string& content) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>\n" + content + "</svg>";
}

// A red bar above its pivot, far off the sheet; and a hidden, half-clear, sliced square.
const std::string kTwoSprites = Svg(R"svg(
  <defs><g id="square"><rect x="-4" y="-4" width="8" height="10" fill="#00f" opacity=".5"/></g></defs>
  <rect width="10" height="10"/>
  <g id="bar" transform="translate(300 40)"><rect x="1" y="-5" width="6" height="2" fill="#f00"/></g>
  <g id="box" display="none" data-frame="-4 -4 8 8" data-stretch="-1 -2 2 3"><use href="#square"/></g>)svg");

TEST(SpriteBaker, TrimsEachTopLevelGroupAboutItsOwnOrigin) {
  const std::vector<BakedSprite> sprites = BakeSprites(kTwoSprites);
  ASSERT_EQ(sprites.size(), 2u);

  const auto& [bar, barPixels] = sprites[0];
  EXPECT_EQ(bar.name, "bar");
  EXPECT_EQ(bar.bounds, (Rect{{0.5, 2.5}, {7.5, 5.5}}));
  EXPECT_EQ(bar.frame, bar.bounds);
  EXPECT_FALSE(bar.stretch);
  ASSERT_EQ(IntVec2(barPixels.width, barPixels.height), IntVec2(14, 6));
  EXPECT_EQ(barPixels.At(0, 0), Pixel{});
  EXPECT_EQ(barPixels.At(1, 1), (Pixel{255, 0, 0, 255}));

  const auto& [box, boxPixels] = sprites[1];
  EXPECT_EQ(box.bounds, (Rect{{-4.5, -6.5}, {4.5, 4.5}}));
  EXPECT_EQ(box.frame, (Rect{{-4, -4}, {4, 4}}));
  EXPECT_EQ(box.stretch, (Rect{{-1, -1}, {1, 2}}));
  EXPECT_EQ(boxPixels.At(5, 5), (Pixel{0, 0, 128, 128}));
}

TEST(SpriteBaker, SaysWhatIsWrongWithADrawing) {
  const std::pair<std::string, std::string> kCases[] = {
      {"<g id='a'><circle r='2'></g>", "line 2"},
      {"<circle r='2'/>", "no sprite"},
      {"<g id='a'/>", "sprite \"a\": draws nothing"},
      {"<g id='a'><circle id='a' r='2'/></g>", "\"a\" is used twice"},
      {"<g id='a'>\n<circle r='2' fill='url(#gone)'/></g>", "line 3: nothing has the id \"gone\""},
      {"<g id='a'><use href='#gone'/></g>", "nothing has the id \"gone\""},
      {"<g id='a'><text>2</text></g>", "<text>"},
      {"<g id='a' transform='translate(1 1) scale(2)'><circle r='2'/></g>", "one translate"},
      {"<g id='a' data-frame='0 0 4'><circle r='2'/></g>", "data-frame must be"},
      {"<g id='a' data-stretch='0 0 9 1'><circle r='2'/></g>", "data-stretch must lie within"},
  };
  for (const auto& drawing : kCases) {
    EXPECT_THAT([&] { BakeSprites(Svg(drawing.first)); }, ThrowsMessage<ArtError>(HasSubstr(drawing.second)));
  }
}

class AtlasFile : public testing::Test {
 protected:
  void Write(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

  const TempFolder folder;
  const std::filesystem::path file = folder / "two.atlas";
  const std::vector<BakedSprite> sprites = BakeSprites(kTwoSprites);
};

TEST_F(AtlasFile, GivesBackWhatWasBaked) {
  Write(EncodeAtlas(sprites));
  const std::vector<AtlasEntry> index = ReadAtlasIndex(file).value();
  ASSERT_EQ(index.size(), sprites.size());
  const auto layoutOf = [](const AtlasEntry& e) { return std::tie(e.name, e.bounds, e.frame, e.stretch); };
  for (std::size_t i = 0; i < index.size(); ++i) {
    EXPECT_EQ(layoutOf(index[i]), layoutOf(sprites[i].entry));
    const Bitmap bitmap = ReadAtlasPixels(file, index[i]).value();
    EXPECT_EQ(bitmap.width, sprites[i].bitmap.width);
    EXPECT_EQ(bitmap.pixels, sprites[i].bitmap.pixels);
  }
}

TEST_F(AtlasFile, RefusesAMissingCutOrForeignFile) {
  EXPECT_FALSE(ReadAtlasIndex(file));
  const std::string whole = EncodeAtlas(sprites);
  Write(whole);
  const AtlasEntry last = ReadAtlasIndex(file).value().back();

  for (const std::string& damaged : {std::string(), whole.substr(0, 40), "X" + whole.substr(1),
                                     whole.substr(0, 16) + std::string(whole.size(), '\xff')}) {
    Write(damaged);
    EXPECT_FALSE(ReadAtlasIndex(file));
  }
  Write(whole.substr(0, whole.size() - 1));
  EXPECT_FALSE(ReadAtlasIndex(file));
  EXPECT_FALSE(ReadAtlasPixels(file, last));
}

}  // namespace
}  // namespace wc
