/*
 * Builds the gauge under `root` from a capsule, a star meter and a caption, and passes taps on the
 * meter to `RewardOpen`.
 */
#include "rewards/random_box/gauge/box_meter.h"
#include "rewards/random_box/gauge/random_box_info.h"
#include "ui/kit/kit.h"

namespace wc {

void BuildRandomBoxInfo(Node& root) {
  auto& info = root.Add<RandomBoxInfo>();
  Picture(root, "kit/capsule", {-8, 0}, {416, 70}).rimScale = 70.f / 58;
  info.meter = BoxMeter::AddTo(root, {0, 0}, 420, [&info] { info.RewardOpen(); });
  info.description = Label(root, kOutlinedStyle.Sized(22), {0, -55}, {520, 32});
}

}  // namespace wc
