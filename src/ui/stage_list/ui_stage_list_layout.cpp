/*
 * Puts the stage list's view together: the hosts and the panel with its list, the top bar, then
 * the ground with its props and the theme switch. `UIStageList` is added first, because the other
 * parts take the theme and the stars from its `progress`. Rows are not built here but by the
 * `buildRow` callback, when the scroller asks for one; `UIStageItemView::SetData` fills them
 * later. Siblings added later are drawn over earlier ones, so the order of the calls matters.
 */
#include <numeric>

#include "engine/widgets/recycling_list.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/coin_update.h"
#include "ui/main_scene/gold_counter.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/stage_list/ui_hard_mode.h"
#include "ui/stage_list/ui_stage_item.h"
#include "ui/stage_list/ui_stage_list.h"

namespace wc {
namespace {

// The buttons are 136 wide, which leaves 14 between neighbours.
constexpr float kColumnPitch = 150;

void BuildRow(Node& row, const ThemeProgress& progress) {
  auto& view = row.Add<UIStageItemView>();
  for (int slot = 0; slot < kStagesPerRow; ++slot) {
    // Centres four slots on the row, at -225, -75, 75 and 225. The division is in whole numbers,
    // so the height is -94.
    view.rowCellViews[slot] = AddStageItem(row, {(slot - 1.5f) * kColumnPitch, -kStageRowHeight / 2}, progress);
  }
  // Centred at -272 and 156 high, it spans from -194 to -350, just below the 189 of the buttons.
  // Only the current row is tall enough to have room for it.
  Node& frame = Picture(row, "kit/card", {0, -kStageRowHeight - kBannerHeight / 2}, {580, kBannerHeight - 10}).node();
  frame.name = "banner";
  // `SetData` shows and hides the banner through this image's parent, so it must remain a direct
  // child of the frame.
  view.inHouseImage = Picture(frame, Sprite(), {0, 2}, {548, kBannerHeight - 36});
  MakePressable(frame, [&view] { view.BannerClick(); });
  // `SetData` builds the panel in here the first time it is needed and puts it lower by
  // `kBannerHeight` if there is a banner.
  view.randomBoxInfoRoot = row.AddChild("random_box", {0, -kStageRowHeight - 92});
}

void AddTopBar(Node& bar, const ThemeProgress& progress) {
  const auto back = [] {
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    MainScene().OnBack();
  };
  IconButton(bar, "back", "icons/back", {-298, 0}, back, Hue::kBlue, 84);

  Node& stars = bar.AddChild("star_counter", {-94, 0});
  Picture(stars, "kit/capsule", {8, 0}, {214, 58});
  Picture(stars, "icons/star", {-82, 2}, {78, 78});
  // Added up once, when the bar is built; the label does not follow later changes.
  const int earned = std::accumulate(progress.stars.begin(), progress.stars.end(), 0);
  Label(stars, kAmountStyle.Sized(32), {28, 2}, {140, 48})
      .Set(fmt::format("{}/{}", earned, progress.stageCount * kMaxStageStars));
  GoldCounter(bar, {222, 0});
}

void AddPanel(Node& root, UIStageList& list) {
  const ThemeLook& look = LookOfTheme(list.progress.theme);
  // Added before the panel, so that the hosts stand behind it.
  Node& hosts = root.AddChild("hosts", {0, -166}).AnchorTo({0.5f, 1});
  Singer(hosts, look.hosts[0], {.position = {-252, 0}, .scale = 0.9f});
  Singer(hosts, look.hosts[1], {.position = {252, 0}, .scale = 0.9f});

  Node& panel = Picture(root, "kit/panel").node().FillParent({30, 210});
  Node& well = Picture(panel, "kit/well").node().FillParent({22, 46});
  well.position.y = -14;
  Node& viewport = well.AddChild("list").FillParent({0, 4});
  ScrollView::AddTo(viewport);
  list.scroller = viewport.Add<RecyclingList>();
  list.scroller->paddingTop = 10;
  // The list is on the root, above the rows, so the `progress` that each stage item refers to
  // lives as long as they need it.
  list.scroller->buildRow = [&list](Node& row) { BuildRow(row, list.progress); };

  Text& title = Ribbon(panel, {0, 4}, 320, look.ribbon);
  title.SetPhrase(look.titleKey);
  // The text's parent is the ribbon itself, which is centred on the panel's upper edge.
  title.node().parent()->AnchorTo({0.5f, 1});
}

void AddProps(Node& ground, const ThemeLook& look) {
  const auto prop = [&](int number, Vec2 position, float scale) {
    // The name is put together from the scenery and a number, so each theme's scenery needs
    // pictures numbered 1 to 5.
    Picture(ground, fmt::format("themes/{}-prop-{}", look.scenery, number), position).node().scale = Vec2(scale);
  };
  prop(1, {-306, 20}, 1.1f);
  prop(2, {306, 14}, 1);
  prop(3, {-252, -38}, 0.7f);
  prop(4, {254, -38}, 0.7f);
  prop(5, {326, -52}, 0.6f);
}

}  // namespace

void BuildStageList(Node& root) {
  auto& list = root.FillParent().Add<UIStageList>();
  AddPanel(root, list);
  AddTopBar(root.AddChild("top_bar", {0, -58}).AnchorTo({0.5f, 1}), list.progress);
  Node& ground = root.AddChild("ground", {0, 108}).AnchorTo({0.5f, 0});
  AddProps(ground, LookOfTheme(list.progress.theme));
  // Built after the props, so that the card lies over them.
  BuildThemeSwitch(ground.AddChild("switch"));
}

}  // namespace wc
