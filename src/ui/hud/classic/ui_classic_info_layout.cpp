/*
 * Lays out the head-up display of classic play: boxes for the score and the best score above the
 * board, a strip with the gold counter and three buttons below it, and the item buttons in the
 * footer. References are stored as the parts are made: the labels go to the UIClassicInfo on the
 * root, and parts of the strip go to the button manager.
 */
#include "ui/button_manager.h"
#include "ui/hud/classic/ui_classic_info.h"
#include "ui/hud/hud_pieces.h"
#include "ui/main_scene/gold_counter.h"

namespace wc {
namespace {

void AddScores(UIClassicInfo& display) {
  Node& scoreBox = CaptionedBox(display.node(), "score_box", "HUD_SCORE", -112, 336).node();
  AddScoreLabels(display, scoreBox, 62, {0, -3}, {280, 80}, {116, 38});

  Node& bestBox = CaptionedBox(display.node(), "best_box", "HUD_BEST", 176, 208).node();
  Picture(bestBox, "icons/crown", {88, 58}, {52, 52}).node().rotation = -22;
  display.highScore = Label(bestBox, kAmountStyle.Colored(kCaptionBrown), {0, -3}, {168, 64});
  display.highScore->node().name = "best";
  display.highScore->SetNumber(0);
}

// One of three, counted from the left.
Button& StripButton(Node& root, int place, std::string name, const char* icon, Hue hue, std::function<void()> onClick) {
  // Centres lie 90 units apart, at x 62, 152 and 242. With a side of 76 the last button ends at
  // 280, just inside the board's edge at 285.
  return IconButton(root, std::move(name), icon, {62 + 90.f * place, kStripY}, std::move(onClick), hue, 76);
}

void AddStrip(Node& root) {
  GoldCounter(root, {-164, kStripY});
  Button& goldBox =
      StripButton(root, 0, "gold_box", "rewards/gold-box", Hue::kGold, [] { Buttons().OnGoldBoxButton(); });
  // It can't be pressed as built; m_ClassicGoldBoxBtn is the handle through which it can be
  // enabled.
  goldBox.SetInteractable(false);
  Buttons().m_ClassicGoldBoxBtn = goldBox;
  StripButton(root, 1, "snapshot", "icons/record", Hue::kCream, [] { Buttons().Button_MyBGMIngame(); });
  Button& collection =
      StripButton(root, 2, "collection", "icons/collection", Hue::kCream, [] { Buttons().Button_Music(); });
  // The manager gets the button's animator here, not the button itself.
  Buttons().m_MusicCollectBtn = collection.node().Add<Animator>(kBump);
}

}  // namespace

void BuildClassicDisplay(Node& root) {
  auto& display = root.FillParent().Add<UIClassicInfo>();
  Ribbon(HeaderRow(root), {0, 4}, 300, "kit/ribbon-violet").SetPhrase("MENU_CLASSIC");
  AddScores(display);
  AddStrip(root);
  AddItemButtons(display, 40);  // clear of the crosses on the removals' icons
}

}  // namespace wc
