/*
 * Lays out the head-up display of a stage: title, moves box, goal box, score strip with the star
 * gauge, item buttons and a difficulty line. UIStageInfo and MissionInfo sit on the same root, and
 * the functions here fill in the references of both, sharing a label where both need it. The
 * tracks of the moves box reach its parts by node name, so names and tracks have to change
 * together.
 */
#include "state/hub/game_context.h"
#include "ui/hud/goals/mission_info.h"
#include "ui/hud/goals/mission_item.h"
#include "ui/hud/hud_pieces.h"
#include "ui/hud/stage/ui_stage_info.h"
#include "ui/scripts/small_scripts.h"

namespace wc {
namespace {

// The box swells while a picture of what it gains drops into it.
AnimationState Refill(std::string name, float length) {
  // The picture lands 0.2 before the end, and the swell takes the rest. For "plus", with a length
  // of 0.7, it lands at 0.5, the box peaks at 1.14 at 0.56 and is back to 1 at 0.7.
  const float lands = length - 0.2f;
  return {.name = std::move(name),
          .length = length,
          .tracks = {{"refill", Property::kAlpha, {{0, 0}, {0.1f, 1}, {lands - 0.05f, 1}, {lands, 0}}},
                     {"refill", Property::kY, {{0, -230}, {lands, 0, Ease::kInBack}}},
                     {"refill", Property::kScale, {{0, 0.4f}, {lands / 2, 1.4f, Ease::kOutBack}, {lands, 0.6f}}},
                     {"", Property::kScale, {{lands, 1}, {lands + 0.06f, 1.14f}, {length, 1, Ease::kOutBack}}},
                     {"alarm", Property::kAlpha, {{0, 0}}}},
          .next = "normal"};
}

// Each state sets the alpha of both "alarm" and "refill", so neither keeps a value from a state
// that was cut short.
const AnimationLayer kMoveBox{
    .states = {
        {.name = "normal", .tracks = {{"alarm", Property::kAlpha, {{0, 0}}}, {"refill", Property::kAlpha, {{0, 0}}}}},
        {.name = "warn",
         .length = 0.9f,
         .tracks = {{"alarm", Property::kAlpha, {{0, 0.35f}, {0.2f, 1}, {0.9f, 0.35f}}},
                    {"moves", Property::kScale, {{0, 1}, {0.2f, 1.2f, Ease::kOutQuad}, {0.6f, 1}}},
                    {"refill", Property::kAlpha, {{0, 0}}}},
         .loop = true},
        Refill("plus", 0.7f),
        Refill("plus2", 0.6f)}};

void AddMoveBox(UIStageInfo& display, MissionInfo& mission) {
  display.moveBox = CaptionedBox(display.node(), "move_box", "HUD_MOVES", -202, 156);
  Node& box = display.moveBox->node();
  Image& alarm = Picture(box, "kit/rounded", {0, -3}, {128, 80});
  alarm.color = kAlertRed.WithAlpha(0.6f);
  alarm.node().name = "alarm";
  // Both components hold this one label; MissionInfo::UpdateMove writes to it through moveCnt.
  display.moveCount = mission.moveCnt = Label(box, kAmountStyle.Sized(66), {0, -3}, {116, 84});
  display.moveCount->node().name = "moves";
  Node& refill = Picture(box, "rewards/moves", {0, 0}, {110, 110}).node();
  refill.name = "refill";
  refill.Add<RendererSortingLayer>(0, kEffectLayer);
  mission.moveBoxAnimator = box.Add<Animator>(kMoveBox);
}

void AddGoalBox(UIStageInfo& display, MissionInfo& mission) {
  display.missionBox = CaptionedBox(display.node(), "goal_box", "HUD_GOAL", 86, 388);
  Node& box = display.missionBox->node();
  // The entries and the score's well share one place. MissionInfo::OnEnable shows at most one of
  // them, since a score goal has no entries.
  mission.missionAnimal = mission.missionItemRoot = box.AddChild("goals", {0, -3}, {364, 76});
  mission.txtMissionScroe = ScoreGoal(box, {0, -3}, 360);
  mission.missionScore = mission.txtMissionScroe->node().parent();
}

void AddScoreStrip(UIStageInfo& display, MissionInfo& mission) {
  Node& strip = Picture(display.node(), "kit/card", {0, kStripY}, {560, 76}).node();
  strip.name = "score_strip";
  Label(strip, "HUD_SCORE", kCaptionStyle.Sized(17), {-196, 21}, {130, 24});
  AddScoreLabels(display, strip, 34, {-196, -5}, {136, 44}, {40, 48});
  // Has to follow AddScoreLabels, which sets display.score. From here on UpdateScore writes to the
  // strip's label.
  mission.scoreCnt = display.score;

  constexpr Vec2 kGaugeSize{358, 28};
  display.m_scoreGauge = Gauge::AddTo(strip, {60, 3}, kGaugeSize);
  // The tip travels the gauge's length less its height, 330 units. The shares put it at x -75,
  // 37.5 and 165 from the middle, and the stars stand 8 further right.
  for (int idx = 0; idx < UIStageInfo::kStarCount; ++idx) {
    // On the tip of the fill, which is round and starts as a dot.
    const float x = (UIStageInfo::kStarShares[idx] - 0.5f) * (kGaugeSize.x - kGaugeSize.y);
    display.stars[idx] = Picture(display.m_scoreGauge->node(), "icons/star-empty", {x + 8, 2}, {54, 54});
    display.stars[idx]->node().name = fmt::format("star_{}", idx + 1);
    // UIStageInfo::GetStar triggers "action" on this animator, so a star can't do without one.
    display.stars[idx]->node().Add<Animator>(kBump);
  }
}

}  // namespace

void BuildStageDisplay(Node& root) {
  auto& display = root.FillParent().Add<UIStageInfo>();
  auto& mission = root.Add<MissionInfo>();
  display.stageMissionInfo = mission;
  display.stageText = Ribbon(HeaderRow(root), {0, 4}, 300);
  display.stageText->node().name = "stage_title";
  AddMoveBox(display, mission);
  AddGoalBox(display, mission);
  AddScoreStrip(display, mission);
  // The counts sit on the lower part of the buttons here, where the classic display has them at
  // the upper.
  AddItemButtons(display, -40);

  display.m_debugLevel = Label(root, kOutlinedStyle.Sized(20), {0, 358});
  display.m_debugLevel->node().name = "difficulty";
  // The label is made for everyone, because ShowDifficulty writes to it without asking who is
  // playing.
  display.m_debugLevel->node().SetActive(IsDesigner());
}

}  // namespace wc
