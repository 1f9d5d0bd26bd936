/*
 * Builds the nodes of one stage button and hands them to its `UIStageItem`; the images without a
 * sprite stay empty until `SetItem` fills them.
 */
#include "ui/kit/kit.h"
#include "ui/stage_list/ui_stage_item.h"

namespace wc {

UIStageItem& AddStageItem(Node& parent, Vec2 position, const ThemeProgress& progress) {
  Node& node = parent.AddChild("stage", position, {136, 140});
  auto& item = node.Add<UIStageItem>(progress);
  item.button = node.Add<Button>();
  // Separate from the button's own node, so that the pictures sink when pressed while the button
  // itself stays in place.
  Node& root = node.AddChild("root");
  item.root = root;

  // The glow and the marker share a parent, so one switch shows or hides both.
  item.iconBG = root.AddChild("marker");
  Picture(*item.iconBG, "kit/glow", {0, 0}, {270, 270}).color = kGold;
  item.iconBGColor = Picture(*item.iconBG, "themes/stage-marker");

  item.icon = root.AddChild("icon").Add<Image>();
  item.stageNum = Label(root, kOutlinedStyle, {0, 0}, {108, 60});
  item.starView = root.AddChild("stars", {0, -42}).Add<Image>();
  Text& play = Pill(root, Hue::kRed, {0, -46}, {108, 38});
  play.SetPhrase("STAGE_LIST_PLAY");
  // `Pill` returns its text; the parent is the pill as a whole, which is what must be hidden and
  // pulse.
  item.playTag = play.node().parent();
  item.playTag->Add<Animator>(kPulse);
  item.missionIconView =
      Picture(root, "kit/medallion", {50, 62}).node().AddChild("mission", {0, 0}, {40, 40}).Add<Image>();
  return item;
}

}  // namespace wc
