/*
 * Lays out a small panel with two large buttons, one for the achievements and one for the
 * leaderboards, and leaves it inactive until something activates its root.
 */
#include "services/hall_of_fame/service_screens.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

void AddDoor(Node& panel, const char* name, const char* phraseKey, const char* picture, float x,
             std::function<void()> open) {
  Node& face = FaceOf(BlankButton(panel, name, {{x, -14}, {252, 260}, Hue::kViolet}, std::move(open)));
  Rays(face, {0, 30}, 200);
  Picture(face, picture, {0, 30}, {150, 150}).node().Add<Animator>(kFloat);
  Label(face, phraseKey, StyleOn(Hue::kViolet, 30), {0, -80}, {216, 46});
}

}  // namespace

void BuildHallOfFame(Node& root) {
  Node& panel = PopupFrame(root, {.title = "SOCIAL_TITLE", .height = 410, .width = 620, .host = 2048});
  // The button manager is looked up at the tap, not while the panel is built. At 136 either side
  // of the middle, two doors 252 wide leave a gap of 20.
  AddDoor(panel, "achievements", "ACHIEVEMENT_TITLE", "rewards/achievement", -136, [] { Buttons().ShowAchieveMent(); });
  AddDoor(panel, "leaderboards", "LEADERBOARD_TITLE", "rewards/crown", 136, [] { Buttons().ShowLeaderBoard(); });
  root.SetActive(false);
}

}  // namespace wc
