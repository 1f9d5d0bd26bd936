/*
 * Builds the star meter as a single button: a star on the left, two gauges laid over each other,
 * and a chest with a count on the right. The places follow from the given width. `BoxMeter::Show`
 * later fills the parts and switches the chest between resting and hopping.
 */
#include "rewards/random_box/gauge/box_meter.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

// "off" hides the rays and the badge by scaling them to nothing; "get" moves only the chest.
const AnimationLayer kBoxAnimation{
    .states = {
        {.name = "off", .tracks = {{"rays", Property::kScale, {{0, 0}}}, {"badge-red", Property::kScale, {{0, 0}}}}},
        {.name = "get",
         .length = 1.3f,
         .tracks = {{"chest", Property::kY, {{0.1f, 0}, {0.3f, 16, Ease::kOutQuad}, {0.7f, 0, Ease::kOutBounce}}},
                    {"chest", Property::kScaleY, {{0, 1}, {0.1f, 0.88f}, {0.25f, 1.08f}, {0.5f, 1}}},
                    {"chest", Property::kRotation, {{0.1f, 0}, {0.25f, 9}, {0.4f, -5}, {0.55f, 0}}}},
         .loop = true},
    }};

}  // namespace

BoxMeter& BoxMeter::AddTo(Node& parent, Vec2 position, float width, std::function<void()> onClick) {
  Node& root = parent.AddChild("box", position, {width, 84});
  auto& meter = root.Add<BoxMeter>();
  meter.btnOpen = MakePressable(root, std::move(onClick));

  // At a width of 400 the gauge is 276 wide and runs from -152 to 124, so the star at -164 and the
  // chest at 156 lap over its ends.
  const Vec2 gaugePlace{-14, 0}, gaugeSize{width - 124, 38};
  // Added first and so drawn behind: its green shows only where it reaches beyond the other fill.
  meter.comingGauge = Gauge::AddTo(root, gaugePlace, gaugeSize, "kit/gauge-fill-green");
  meter.comingGauge->node().name = "coming_gauge";
  meter.gauge = Gauge::AddTo(root, gaugePlace, gaugeSize);
  meter.gauge->node().Get<Image>()->SetEnabled(false);  // the two fills share one track
  Picture(root, "icons/star", {36 - width / 2, 2}, Vec2(68));
  meter.comingCount = Pill(root, Hue::kGreen, {width / 2 - 122, 30}, {54, 30});

  Node& box = root.AddChild("prize", {width / 2 - 44, 2});
  Rays(box, {0, 0}, 190, kGold.WithAlpha(0.9f));
  Node& chest = Picture(box, "rewards/chest-3", {0, 0}, {96, 80}).node();
  chest.name = "chest";
  chest.rotation = -5;
  meter.boxCount = Label(Picture(box, "kit/badge-red", {38, 34}).node(), StyleOn(Hue::kRed, 24), {0, 1}, {28, 0});
  meter.boxCount->node().name = "count";
  meter.boxAnim = box.Add<Animator>(kBoxAnimation);
  return meter;
}

}  // namespace wc
