/*
 * Works out the stars not yet spent and shows them against the price of a random box.
 */
#include "rewards/random_box/gauge/box_meter.h"

#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr int kStarsPerBox = Data_Manager::STAR_INTERVAL;

}  // namespace

int UnspentStars() { return Profile().totalStar - Profile().usedStar; }

bool HasRandomBox() { return UnspentStars() >= kStarsPerBox; }

void BoxMeter::Show(int stars, int coming) {
  gauge->SetProgress(stars, kStarsPerBox);
  // Covers the stars present and those coming, since the gauge in front hides the part already
  // there.
  comingGauge->SetShare(coming > 0 ? static_cast<float>(stars + coming) / kStarsPerBox : 0);
  comingCount->Set(fmt::format("+{}", coming));
  comingCount->node().parent()->SetActive(coming > 0);
  // Whole boxes only: stars short of another box are dropped by the integer division.
  boxCount->SetNumber(stars / kStarsPerBox);
  boxAnim->SetTrigger(stars < kStarsPerBox ? "off" : "get");
}

}  // namespace wc
