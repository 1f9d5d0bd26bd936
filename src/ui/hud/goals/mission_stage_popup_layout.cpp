/*
 * Builds the two goal cards on a shared base. BuildCard frames the panel, puts MissionStagePopup
 * on the root and fills in its references. The plain card adds a tap zone over the dimmer, the
 * other an item shelf and a play button. Setting itembuyPopup is what keeps the second card open,
 * so it has to be done before the component's Start runs.
 */
#include "engine/input/pointer_target.h"
#include "rewards/item_store/item_store_popup.h"
#include "state/hub/data_manager.h"
#include "ui/hud/goals/mission_item.h"
#include "ui/hud/goals/mission_stage_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

// The usual opening, drawn out by the time it takes to read the card.
const AnimationLayer& Lingering() {
  // Made at the first call and kept, so the returned reference stays valid. CloseWhenRead waits
  // for this longer first state to pass.
  static const AnimationLayer animation = [] {
    AnimationLayer usual = kPopupAnimation;
    usual.states.front().length = 2.4f;
    return usual;
  }();
  return animation;
}

// Gives the panel, whose top 380 units it fills.
Node& BuildCard(Node& root, float height, const AnimationLayer& animation) {
  auto& card = root.Add<MissionStagePopup>();
  Node& panel =
      PopupFrame(root, {.title = "COMMON_04", .height = height, .hasCloseButton = false, .host = 2}, animation);
  card.animator = root.Get<Animator>();
  card.stage = panel.Find("ribbon/label")->Get<Text>();
  // Going back takes the same way out as the buttons, so onCloseEvent still runs.
  OnPopupBack(root, [&card] { card.Close(); });

  // Places are measured down from the top edge, so the content sits alike at both heights: the
  // goal text is at y 83 on the card of 390 and at 298 on the one of 820.
  const float top = height / 2;
  card.txt_mission_text = Label(panel, kBodyStyle.Sized(32), {0, top - 112}, {490, 84});
  Node& goal = panel.AddChild("goal", {0, top - 214});
  goal.scale = Vec2(1.36f);
  card.missionAnimal = card.missionItemRoot = goal.AddChild("goals", {0, 0}, {366, 76});
  card.txt_mission_score = ScoreGoal(goal, {0, 0}, 260);
  // The parent is the whole well, so hiding it hides the icon along with the number.
  card.missionScore = card.txt_mission_score->node().parent();

  card.txt_music_title = Pill(panel, Hue::kViolet, {12, top - 312}, {340, 44});
  Picture(panel, "icons/music", {-162, top - 310}, {60, 60}).node().Add<Animator>(kPulse);
  return panel;
}

}  // namespace

void BuildGoalCard(Node& root) {
  BuildCard(root, 390, Lingering());
  root.Find("dimmer")->AddChild("skip").FillParent().Add<TapZone>().onClick = [&root] {
    root.Get<MissionStagePopup>()->Close();
  };
}

void BuildGoalCardWithShelf(Node& root) {
  constexpr float kHeight = 820;
  Node& panel = BuildCard(root, kHeight, kPopupAnimation);
  auto& card = *root.Get<MissionStagePopup>();
  card.itembuyPopup = AddItemShelf(panel, {0, -72});
  const auto play = [&card] {
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    card.Close();
  };
  // The centre lies 4 units above the panel's lower edge, so about half of the button hangs below
  // it.
  TextButton(panel, "play", "GOAL_PLAY", {{0, 4 - kHeight / 2}, {340, 112}, Hue::kGold}, play);
}

}  // namespace wc
