#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/atlas_file.h"
#include "support/common/project_paths.h"

namespace wc {
namespace {

TEST(BakedAnimals, HaveEveryPartAndStayOnTheirSharedCanvas) {
  constexpr Rect kCanvas{{-90, -120}, {90, 110}};
  for (int value = 2; value <= 16384; value *= 2) {
    SCOPED_TRACE(value);
    const auto index = ReadAtlasIndex(BuildPath(fmt::format("assets/art/animals/{}.atlas", value)));
    ASSERT_TRUE(index);
    std::vector<std::string> parts;
    for (const AtlasEntry& part : *index) {
      parts.push_back(part.name);
      EXPECT_TRUE(kCanvas.Contains(part.bounds.min) && kCanvas.Contains(part.bounds.max)) << part.name;
    }
    std::vector<std::string> expected{"body",         "face",        "eyes_normal",    "eyes_smile", "eyes_surprise",
                                      "mouth_normal", "mouth_smile", "mouth_surprise", "icon"};
    if (value <= 4096) expected.insert(expected.end(), {"body_super", "face_super"});
    EXPECT_THAT(parts, testing::UnorderedElementsAreArray(expected));
  }
}

}  // namespace
}  // namespace wc
