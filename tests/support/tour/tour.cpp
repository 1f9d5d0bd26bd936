/*
 * Runs the legs in order and gives them their shared steps. Start replaces the player and fits it
 * to the tour's window and language; the other steps act on that player, so a leg must call Start
 * before any of them. All stops pass through Stop, which lets the screen settle and then calls the
 * visitor.
 */
#include "support/tour/tour.h"

#include "engine/widgets/scroll_view.h"
#include "support/tour/legs.h"

namespace wc {
namespace {

// Looks at the node itself, then at its children in depth, and returns the first view found, or
// null.
ScrollView* FindScrollView(const Node& root) {
  if (auto* view = root.Get<ScrollView>()) return view;
  for (const auto& child : root.children()) {
    if (ScrollView* view = FindScrollView(*child)) return view;
  }
  return nullptr;
}

}  // namespace

void Tour::Walk(const Language& language, IntVec2 windowSize, Visitor visit) {
  Tour tour(language, windowSize, std::move(visit));
  for (const auto leg : {TourMenus, TourRewards, TourStages, TourClassic, TourTutorials, TourServices, TourSavedData})
    leg(tour);
}

Player& Tour::Start(PlayerOptions options) {
  options.windowSize = windowSize_;
  // Wraps the caller's own preparation, which may be empty. The language is set first, so the
  // caller's step sees it and can still change it.
  options.prepareDevice = [tag = language_.tag, prepare = options.prepareDevice](VirtualPlatform& device) {
    device.shell.language = tag;
    if (prepare) prepare(device);
  };
  // The old player is destroyed before the new one is made, so references from an earlier Start
  // are dead after this.
  return player_.emplace(std::move(options));
}

void Tour::Stop(const std::string& screen, float settleSeconds) {
  player_->Wait(settleSeconds);
  visit_(*player_, screen);
}

void Tour::StopAndBack(const std::string& screen) {
  Stop(screen);
  player_->Back();
  // Lets the closed screen go before the next tap.
  player_->Wait(kSettleSeconds);
}

void Tour::Peek(std::string_view control, const std::string& screen) {
  player_->Tap(control);
  StopAndBack(screen);
}

void Tour::StopAtEachPage(std::string_view popup, const std::string& screen) {
  player_->Until(popup);
  player_->Wait(kSettleSeconds);
  ScrollView* view = FindScrollView(*FindVisible(popup));
  if (!view) throw PlayerError(fmt::format("{} does not scroll", popup));
  const float pitch = view->ViewLength() * 0.85f;  // so that what one page cuts is whole on the next
  // A view of 1000 over content of 2500 has a pitch of 850: after offsets 0 and 850 the ends 1000
  // and 1850 fall short of 2499, and the third page reaches the end. Page 0 is shown even if
  // everything fits, and the 1 absorbs rounding.
  for (int page = 0; page == 0 || view->offset() + view->ViewLength() < view->contentLength - 1; ++page) {
    view->JumpTo(page * pitch);
    // A jump needs no settling, so one frame is enough.
    Stop(fmt::format("{}_{}", screen, page + 1), Player::kFrame);
  }
}

}  // namespace wc
