/*
 * Builds the offer to continue and generates its count-down as an animation with one state for
 * each second, from 9 down to 1 and then the end. Each second raises an event that sets the number
 * and drains the bar, while `ChancePopup` drives the same animator with "start" and "next".
 * `ChancePopup::Update` spells out the name of the end state, so a change to the names made here
 * has to be repeated there.
 */
#include "engine/motion/tween.h"
#include "rewards/last_chance/chance_popup.h"
#include "rewards/last_chance/upset_band.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

constexpr int kSeconds = 9;
constexpr float kHeight = 660;

// 9 gives "Chance_Count_9"; zero gives the end state.
std::string CountState(int secondsLeft) {
  return secondsLeft > 0 ? fmt::format("Chance_Count_{}", secondsLeft) : "Chance_Count_End";
}

// A state for each second, which raises an event of its own name as it begins. "next" cuts it short.
AnimationLayer MakeCountDown() {
  // The layer rests in "wait" until "start" leads to 9. A "next" that comes before that goes
  // straight to 8, as if the first second had been skipped.
  AnimationLayer layer{
      .states = {{.name = "wait"}, {.name = CountState(0)}},
      .transitions = {{"start", CountState(kSeconds), "wait"}, {"next", CountState(kSeconds - 1), "wait"}}};
  for (int left = kSeconds; left > 0; --left) {
    // The clock beats harder in the last three seconds, swelling to 1.3 instead of 1.14.
    const Track beat{"count/clock", Property::kScale, {{0, left > 3 ? 1.14f : 1.3f}, {0.35f, 1, Ease::kOutBack}}};
    layer.states.push_back({.name = CountState(left),
                            .length = 1,
                            .tracks = {beat},
                            .next = CountState(left - 1),
                            .events = {{0, CountState(left)}}});
    // At 5 a "next" leads to 4 at once; at 1 it leads to the end, and so to giving up.
    layer.transitions.push_back({"next", CountState(left - 1), CountState(left)});
  }
  return layer;
}

const AnimationLayer kCountDown = MakeCountDown();

void AddCountDown(ChancePopup& popup, Node& panel, Vec2 position) {
  Node& timer = panel.AddChild("timer", position);
  popup.animator = timer.Add<Animator>(kCountDown);
  popup.goCount = timer.AddChild("count");
  Gauge& bar = Gauge::AddTo(*popup.goCount, {24, 0}, {432, 30});
  bar.SetShare(1);
  Image& clock = Picture(*popup.goCount, "moods/stopwatch", {-204, 0});
  // The beat track looks for this node as "count/clock", starting from the timer.
  clock.node().name = "clock";
  Text& seconds = Label(clock.node(), kAmountStyle.Colored(kAlertRed).Sized(42), {0, 1});
  seconds.SetNumber(kSeconds);

  for (int left = kSeconds; left > 0; --left) {
    popup.animator->On(CountState(left), [&bar, &seconds, left] {
      seconds.SetNumber(left);
      // After a skip the tween of the second before is still running and would fight the new one
      // over the bar.
      CancelTweens(bar.node());
      // The share falls from left/9 to (left - 1)/9 within the second: at 6, from 0.67 to 0.56.
      TweenValue(bar.node(), left, left - 1, 1, [&bar](float now) { bar.SetShare(now / kSeconds); });
    });
  }
  // A button without a picture that lies over the timer, so a tap on the count-down itself skips
  // ahead.
  popup.btnSkip = panel.AddChild("skip", position, {490, 76}).Add<Button>();
}

void AddRemedy(ChancePopup& popup, Node& panel, Vec2 position) {
  Node& well = Picture(panel, "kit/well", position, {490, 200}).node();
  Rays(well, {-140, 0}, 196);
  popup.bonusPicture = Picture(well, "rewards/heart", {-140, 0}, {150, 150});
  popup.bonusPicture->node().Add<Animator>(kPulse);
  popup.bonusText = Label(well, kBodyStyle.Sized(33), {92, 0}, {270, 176});
  popup.bonusText->node().name = "remedy";
}

void AddContinueButton(ChancePopup& popup, Node& panel) {
  popup.btnContinue = BlankButton(panel, "continue", {{0, -196}, {490, 112}});
  Text& price = PriceFace(*popup.btnContinue);
  LabelOf(*popup.btnContinue).SetPhrase("CHANCE_CONTINUE");
  popup.goldPrice = price;

  // Copies the place, size and style of the normal price, since `OnEnable` shows just one of the
  // two.
  Text& salePrice =
      Label(*price.node().parent(), price.style.Colored(kAlertRed), price.node().position, price.node().size);
  salePrice.node().name = "sale_price";
  popup.goldSalePrice = salePrice;
  // A child of the sale price, so it is hidden together with it.
  Text& sticker = Pill(salePrice.node(), Hue::kRed, {44, 50}, {124, 36});
  sticker.SetPhrase("CHANCE_SALE");
  sticker.node().parent()->rotation = -8;
}

}  // namespace

void BuildChancePopup(Node& root) {
  auto& popup = root.Add<ChancePopup>();
  Node& panel = PopupFrame(root, {.title = "CHANCE_TITLE", .height = kHeight, .hasCloseButton = false});
  AddUpsetBand(panel, Mood::kWorried);
  popup.failText = Label(panel, kHeadingStyle.Sized(44), {0, 226}, {490, 64});
  popup.failText->node().name = "reason";
  AddRemedy(popup, panel, {0, 76});
  AddCountDown(popup, panel, {0, -80});
  AddContinueButton(popup, panel);
  // The centre is at -324 and the panel's lower edge at -330, so the button straddles the edge.
  popup.btnGiveUp = TextButton(panel, "give_up", "CHANCE_GIVE_UP", {{0, -kHeight / 2 + 6}, {250, 84}, Hue::kBlue});
  PopupGoldCounter(*panel.parent());
}

}  // namespace wc
