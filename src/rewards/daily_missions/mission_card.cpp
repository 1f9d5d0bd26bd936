/*
 * Lays out one mission for both the popup and the notice. A MissionProgress of 0 marks a mission
 * without a count, such as a score to reach; it gets the larger text area and no gauge.
 */
#include "rewards/daily_missions/mission_card.h"

#include "board/rules/block_value.h"
#include "state/records/mission_file.h"
#include "ui/kit/kit.h"

namespace wc {

std::string ProgressText(int reached, int goal) {
  const auto golden = [](int number) { return fmt::format("<color=#f9e159>{}</color>", number); };
  return (reached == goal ? golden(reached) : std::to_string(reached)) + " / " + golden(goal);
}

void AddMissionCard(Node& parent, Vec2 position, const MissionDataFile& mission) {
  Node& card = parent.AddChild("mission", position);
  // Also guards the division for the gauge below, which is reached only with a goal above 0.
  const bool counts = mission.MissionProgress > 0;
  // Only a target that is a block value has an animal to show; others fall back to the score icon.
  const bool showsAnimal = counts && IsBlockValue(mission.MissionTarget);
  Picture(card, showsAnimal ? fmt::format("animals/{}/icon", mission.MissionTarget) : "icons/mission-score",
          {-146, showsAnimal ? 10 : 0}, {80, 80});
  if (showsAnimal) Label(card, kOutlinedStyle.Sized(26), {-146, -34}).SetNumber(mission.MissionTarget);

  Text& text = Label(card, kBodyStyle.Sized(26).Aligned(Align::kLeft), {48, counts ? 24 : 0}, {284, counts ? 66 : 100});
  text.SetPhrase(mission.MissionDescription, mission.MissionTarget, mission.MissionProgress);
  if (!counts) return;
  Gauge& gauge = Gauge::AddTo(card, {44, -30}, {280, 32}, "kit/gauge-fill-green");
  // The cast comes before the division: 2 of 5 gives 0.4, where whole numbers would give 0.
  gauge.SetShare(static_cast<float>(mission.MissionProgressing) / mission.MissionProgress);
  gauge.label->Set(ProgressText(mission.MissionProgressing, mission.MissionProgress));
}

}  // namespace wc
