/*
 * Plays random events on a Player and throws as soon as a check finds something impossible. Each
 * round of Play picks an action by the weights of the present mood, waits a random while, checks
 * the profile and the missing assets, and then calls the hook. Every so often it draws a frame or
 * finds its way back to the main menu, to show that this is still within reach. The count of
 * events lives in the object, so moods, frames and returns keep their rhythm over several calls of
 * Play.
 */
#include "support/monkey/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/sprite_library.h"
#include "engine/engine.h"
#include "state/hub/data_manager.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

constexpr int kEventsPerMood = 250;
constexpr int kEventsPerReturn = 1500;
constexpr int kEventsPerPicture = 500;
constexpr int kTriesToReturn = 150;

constexpr IntVec2 kWindowSizes[]{{720, 1280},  {540, 960}, {720, 1680}, {960, 1280},
                                 {1920, 1080}, {200, 900}, {900, 200}};

// The order is that of the columns of kWeights, whose rows follow Mood. A row need not add up to
// 100: the playful one has 193, of which 180 are swipes.
enum Action { kTap, kDoubleTap, kTapAnywhere, kSwipe, kDrag, kWheel, kBack, kDisturb };
// By mood, then action.
constexpr int kWeights[][8]{{30, 14, 12, 22, 6, 2, 12, 2}, {50, 6, 5, 22, 6, 3, 7, 1}, {10, 1, 1, 180, 0, 0, 1, 0}};

// The controls that lead toward the main menu, best first.
constexpr std::string_view kWaysHome[]{"skip", "home", "give_up"};

bool IsAtMainMenu(const Player& player) {
  return Data_Manager::Instance && !Data_Manager::isSceneLoading && Hub().state == MENU_STATE::NONE &&
         PopupHelper::popupStack.empty() && player.CanTap("main_menu/classic");
}

}  // namespace

void Monkey::Play(int events) {
  for (int i = 0; i < events; ++i) {
    if (played_ % kEventsPerMood == 0) mood_ = static_cast<Mood>(random_.Range(0, 3));
    Act();
    // Popups are noted before and after the pause, since one may close and another open during it.
    NotePopups();
    Pause();
    NotePopups();
    CheckBooks();
    if (afterEvent) afterEvent();
    ++played_;
    if (played_ % kEventsPerPicture == 0) player_.engine().Draw();
    if (played_ % kEventsPerReturn == 0) ReturnToMainMenu();
  }
  ReturnToMainMenu();
}

std::string Monkey::Summary() const {
  return fmt::format("{} events, {} popup kinds: {}", played_, popupsSeen_.size(), fmt::join(popupsSeen_, " "));
}

void Monkey::Act() {
  const bool hasNoBoardToPlay = !World::FindShown("hud") || Hub().cannotMove || Hub().isGameOver;
  // Only this event falls back to curious; mood_ stays, so play resumes once there is a board
  // again.
  const Mood mood = mood_ == Mood::kPlayful && hasNoBoardToPlay ? Mood::kCurious : mood_;
  switch (random_.Weighted(kWeights[static_cast<int>(mood)])) {
    case kTap:
      return TapControl(false);
    case kDoubleTap:
      return TapControl(true);
    case kTapAnywhere:
      return player_.TapAt(AnyPoint());
    case kSwipe:
      return player_.Swipe(static_cast<DRAG_DIRECTION>(random_.Range(1, 5)));
    case kDrag: {
      const Vec2 from = AnyPoint(), to = AnyPoint();
      return player_.Drag(from, to, random_.Range(1, 8));
    }
    case kWheel: {
      // Drawn before the call, where the order of the two random draws would be up to the
      // compiler.
      const Vec2 point = AnyPoint();
      return player_.Wheel(point, random_.Range(-6.f, 6.f));
    }
    case kBack:
      return player_.Back();
    case kDisturb:
      return Disturb();
  }
}

void Monkey::TapControl(bool twice) {
  // By name first, so that a board's many cells count as one control.
  std::map<std::string, std::vector<Vec2>> byName;
  // With sixteen cells of one name and two buttons of other names, each button has one chance in
  // three.
  for (const Control& control : TappableControls())
    byName[control.node->name].push_back(Player::PointAt(control.point));
  if (byName.empty()) return;
  const std::vector<Vec2>& points =
      std::next(byName.begin(), random_.Range(0, static_cast<int>(byName.size())))->second;
  const Vec2 point = points[random_.Range(0, static_cast<int>(points.size()))];
  player_.TapAt(point);
  if (!twice) return;
  player_.Wait(random_.Range(0.f, 0.15f));
  player_.TapAt(point);
}

// What happens to a game from outside.
void Monkey::Disturb() {
  // The weights stand in the order of the cases and add up to 23, so a lost focus comes 8 times in
  // 23.
  switch (random_.Weighted(std::array{8, 4, 4, 1, 2, 2, 2})) {
    case 0:
      return player_.LoseFocus();
    case 1:
      return player_.device.window.Resize(kWindowSizes[random_.Range(0, static_cast<int>(std::size(kWindowSizes)))]);
    case 2:
      return player_.PassDays(1);
    case 3:
      return player_.PassDays(random_.Range(-3, 9));
    case 4:
      return player_.Step(1.f / 3);  // a stalled frame
    case 5:
      return player_.Restart();
    case 6:
      return player_.CrashAndRestart();
  }
}

void Monkey::Pause() {
  const float longest = mood_ == Mood::kFrantic ? 0.12f : mood_ == Mood::kPlayful ? 0.25f : 0.9f;
  // One pause in 40 may last eight times as long, up to 7.2 seconds for a curious monkey.
  player_.Wait(longest * random_.Fraction() * (random_.Range(0, 40) == 0 ? 8 : 1));
}

void Monkey::CheckBooks() const {
  const PlayerData& profile = Profile();
  const auto refuse = [this](std::string_view what) {
    throw PlayerError(fmt::format("{} after {} events", what, played_));
  };
  if (profile.coin < 0) refuse("negative gold");
  if (std::ranges::min(profile.itemCount) < 0) refuse("a negative item count");
  if (profile.totalStar < profile.usedStar) refuse("negative unspent stars");
  if (const auto& names = SpriteLibrary::Get().missing(); !names.empty()) refuse("no picture " + *names.begin());
  if (const auto& keys = Phrases::Get().missing(); !keys.empty()) refuse("no phrase " + *keys.begin());
}

void Monkey::NotePopups() {
  if (!Data_Manager::Instance) return;
  for (const auto& popup : Hub().PopupRoot->children()) {
    if (Scenes::Get().Has(popup->name)) popupsSeen_.insert(popup->name);
  }
}

void Monkey::ReturnToMainMenu() {
  for (int tries = 0; !IsAtMainMenu(player_); ++tries) {
    if (tries == kTriesToReturn)
      throw PlayerError(fmt::format("the main menu is out of reach after {} events", played_));
    const auto way = std::ranges::find_if(kWaysHome, [this](std::string_view name) { return player_.CanTap(name); });
    // In each eight tries a way home is tapped on 0 to 2 and 4 to 6, Back is pressed on 3, and a
    // random control is tapped on 7. With no way in sight, Back takes its place.
    if (tries % 8 == 7) {
      TapControl(false);  // some popups wait for a choice
    } else if (way != std::end(kWaysHome) && tries % 4 != 3) {
      player_.TapAt(Player::PointAt(FindControl(*way)->point));
    } else {
      player_.Back();
    }
    player_.Wait(1.2f);
    NotePopups();
  }
}

Vec2 Monkey::AnyPoint() {
  return Vec2{random_.Fraction(), random_.Fraction()} * Vec2(player_.device.window.PixelSize());
}

}  // namespace wc
