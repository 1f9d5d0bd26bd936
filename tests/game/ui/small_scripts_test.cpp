/*
 * Checks four small parts of the interface on nodes under the hub's popup root. A scripted player
 * steps the frames, and the expectations read either the nodes themselves or what the player sees
 * on the screen.
 */
#include "ui/scripts/small_scripts.h"

#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "ui/kit/kit.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

class SmallScripts : public testing::Test {
 protected:
  // Steps one frame, so that the scripts have run before the caller looks. Calls in a loop add
  // further nodes of the same name, so go by the returned node.
  Node& Show(const Template& build) {
    Node& node = Hub().PopupRoot->Instantiate("subject", build);
    player.Step();
    return node;
  }

  Player player;
};

TEST_F(SmallScripts, ALabelShowsItsSettingAndFades) {
  Node& node = Show([](Node& root) {
    root.Add<TmpFontAlphaUpdater>().font = root.Add<Text>(kOutlinedStyle);
    root.Add<GameSettingValueText>("GOLD_BOX");
  });
  EXPECT_EQ(player.TextOf("subject"), std::to_string(Hub().gameSettingDict["GOLD_BOX"]));
  node.Get<TmpFontAlphaUpdater>()->alpha = 0;
  player.Step();
  EXPECT_FALSE(player.Sees("subject"));
}

TEST_F(SmallScripts, ANodeGoesToItsObjectOrElseToItsTag) {
  Node& object = Hub().PopupRoot->AddChild("object", {100, 50});
  Hub().PopupRoot->AddChild("tagged", {-30, 200});
  // The object wins over the tag: 100 + 10 gives 110. With neither found the node stays at the
  // origin, without even the offset.
  const struct {
    Ref<Node> object;
    const char* tag;
    Vec2 expected;
  } kCases[]{{object, "tagged", {110, 50}}, {{}, "tagged", {-20, 200}}, {{}, "missing", {0, 0}}};
  for (const auto& each : kCases) {
    const Node& node = Show([&](Node& root) {
      auto& place = root.Add<PositionToObject>();
      place.OBJ = each.object;
      place.TAG = each.tag;
      place.offset = {10 * kWorldPerCanvas, 0};
    });
    EXPECT_NEAR(node.position.x, each.expected.x, 0.01f) << each.tag;
    EXPECT_NEAR(node.position.y, each.expected.y, 0.01f) << each.tag;
  }
}

TEST_F(SmallScripts, ACarriedWindowComesHomeAndIsHiddenOnlyByTheClose) {
  Node& window = Hub().PopupRoot->AddChild("window", {40, -20});
  // Either movement takes the window out of its parent for a while; half a second later it must be
  // back in its old place.
  for (const bool isOpening : {true, false}) {
    isOpening ? Hub().PopupOpen(window) : Hub().PopupClose(window);
    EXPECT_NE(window.parent(), Hub().PopupRoot.get());
    player.Wait(0.5f);
    EXPECT_EQ(window.parent(), Hub().PopupRoot.get());
    EXPECT_EQ(window.position, Vec2(40, -20));
    EXPECT_EQ(window.IsShown(), isOpening);
  }
}

TEST_F(SmallScripts, APortraitKeepsTheOverlaysThatItHasShown) {
  UICharacter& portrait = Portrait(*Hub().PopupRoot);
  portrait.attrType1 = CellType1::Reverse;
  portrait.attrType3 = CellType3::Leave2;
  portrait.SetCharacter(8, false);
  portrait.attrType1 = CellType1::None;
  // Clearing the attribute before this call does not take away the badge that the first call
  // showed.
  portrait.SetCharacter(16, true);
  EXPECT_TRUE(player.Sees("portrait/badge-reverse") && player.Sees("portrait/leaves-2"));
  EXPECT_FALSE(player.Sees("portrait/badge-bomb") || player.Sees("portrait/leaves-1"));
}

}  // namespace
}  // namespace wc
