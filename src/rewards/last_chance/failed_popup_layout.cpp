/*
 * Builds the popup of a lost stage: crying animals and a rain cloud above a blue ribbon, then the
 * stage, the reason, the goal and two buttons. The list of goals and the score goal share one
 * place, to be filled by `FailedPopup::OnEnable`. Going back counts as going home.
 */
#include "rewards/last_chance/failed_popup.h"
#include "rewards/last_chance/upset_band.h"
#include "ui/hud/goals/mission_item.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {

void BuildFailedPopup(Node& root) {
  constexpr float kHeight = 470;
  auto& popup = root.Add<FailedPopup>();
  Node& panel = PopupFrame(root, {.title = "FAILED_TITLE", .height = kHeight, .hasCloseButton = false});
  panel.Find("ribbon")->Get<Image>()->sprite = "kit/ribbon-blue";
  AddUpsetBand(panel, Mood::kSad);
  Picture(panel, "moods/rain-cloud", {0, kHeight / 2 + 290}).node().Add<Animator>(kFloat);

  popup.stage = Label(panel, kCaptionStyle.Sized(30), {0, 152}, {490, 40});
  popup.reason = Label(panel, kHeadingStyle.Sized(44), {0, 98}, {490, 64});
  popup.reason->node().name = "reason";
  popup.goalCaption = Label(panel, kCaptionStyle, {0, 14}, {490, 34});
  Node& goal = panel.AddChild("goal", {0, -66});
  // Enlarges the goal as a whole: 366 times 1.34 is about 490, the width of the labels above.
  goal.scale = Vec2(1.34f);
  popup.goalsLeft = goal.AddChild("goals", {0, 0}, {366, 76});
  popup.scoreGoal = ScoreGoal(goal, {0, 0}, 362);

  // 14 - 235 is -221, so the buttons hang over the panel's lower edge at -235.
  constexpr float kButtonY = 14 - kHeight / 2;
  IconButton(
      panel, "home", "icons/home", {-184, kButtonY}, [&popup] { popup.GotoMain(); }, Hue::kBlue, 108);
  TextButton(panel, "retry", "FAILED_RETRY", {{64, kButtonY}, {350, 112}, Hue::kGreen, "icons/retry"},
             [&popup] { popup.GotoRetry(); });
  OnPopupBack(root, [&popup] { popup.GotoMain(); });
}

}  // namespace wc
