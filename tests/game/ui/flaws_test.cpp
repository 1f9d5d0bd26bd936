/*
 * Checks that FindFlaws() reports two labels of one popup whose boxes overlap, and does not report
 * such an overlap for labels that are apart or in separate popups.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

// Two labels, the second `offset` from the first, in one popup or in two.
const struct {
  const char* story;
  // Both boxes are 240 by 44. A shift of 12 leaves 32 of the height shared, 46 clears it by 2, and
  // 250 sideways clears the width by 10.
  Vec2 offset;
  bool isOnePopup;
  bool isFlaw;
} kOverlaps[] = {
    {"one written over the other", {0, 12}, true, true},
    {"one on the line below", {0, -46}, true, false},
    {"side by side", {250, 0}, true, false},
    {"a popup over another", {0, 12}, false, false},
};

TEST(Flaws, AreTextsOfOnePopupThatWriteOverEachOther) {
  for (const auto& each : kOverlaps) {
    SCOPED_TRACE(each.story);
    Player player;
    Node& popup = Hub().PopupRoot->AddChild("popup").FillParent();
    Node& other = each.isOnePopup ? popup : Hub().PopupRoot->AddChild("other").FillParent();
    Label(popup, kHeadingStyle, {0, 0}, {240, 44}).Set("Some words");
    Label(other, kHeadingStyle, each.offset, {240, 44}).Set("More words");
    player.Step();
    const std::vector<std::string> flaws = FindFlaws();
    EXPECT_EQ(std::ranges::any_of(flaws, [](const std::string& flaw) { return flaw.starts_with("texts overlap"); }),
              each.isFlaw);
  }
}

}  // namespace
}  // namespace wc
