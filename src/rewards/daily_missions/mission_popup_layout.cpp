/*
 * Builds the daily-mission popup from the mission manager's state at that moment: a frame, one row
 * for each mission and a last row for clearing them all. Each row gets a collect button and a
 * medal on the same spot, and both are handed to the MissionPopup component. Pressing a button
 * calls back into that component, which does the paying.
 */
#include "rewards/daily_missions/mission_card.h"
#include "rewards/daily_missions/mission_manager.h"
#include "rewards/daily_missions/mission_popup.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/coin_update.h"
#include "ui/main_scene/gold_counter.h"
#include "ui/popups/popup_frame.h"
#include "ui/scripts/small_scripts.h"

namespace wc {
namespace {

constexpr Vec2 kRowSize{560, 136};
constexpr Vec2 kPrizePlace{200, 0};

// The label is left empty for the caller to fill: a mission sets its own coins, the last row a
// game setting.
Button& AddCollectButton(Node& row, std::function<void()> collect) {
  Button& button = BlankButton(row, "collect", {kPrizePlace, {134, 88}}, std::move(collect));
  Picture(FaceOf(button), "icons/gold", {-33, 0}, {48, 48});
  Label(FaceOf(button), StyleOn(Hue::kGreen, 32), {22, 1}, {64, 0});
  return button;
}

Node& AddMedal(Node& row, const char* sprite) {
  Node& medal = Picture(row, sprite, kPrizePlace, {100, 100}).node();
  medal.name = "medal";
  medal.Add<Animator>(kPopIn);
  return medal;
}

Node& AddRow(Node& panel, std::string name, const char* sprite, float y) {
  Node& row = Picture(panel, sprite, {0, y}, kRowSize).node();
  row.name = std::move(name);
  return row;
}

void AddAllClearRow(MissionPopup& popup, Node& panel, int cleared) {
  Node& row = AddRow(panel, "all_clear", "kit/well-lit", -262);
  Picture(row, "rewards/gift", {-222, 2}, {100, 100});
  Label(row, "MISSION_ALL_CLEAR", kBodyStyle.Sized(26).Aligned(Align::kLeft), {-22, 24}, {284, 66});
  Gauge& total = Gauge::AddTo(row, {-26, -30}, {280, 32}, "kit/gauge-fill-green");
  // The cast keeps the fraction: a division of whole numbers would give 0 until the last mission
  // is cleared.
  total.SetShare(static_cast<float>(cleared) / kDailyMissionCount);
  total.label->Set(ProgressText(cleared, kDailyMissionCount));
  popup.m_MissionAllClear = AddCollectButton(row, [&popup] { popup.ClickAllClearButton(); });
  LabelOf(*popup.m_MissionAllClear).node().Add<GameSettingValueText>("DAILY_MISSION_REWARD");
  popup.m_MissionAllComplete = AddMedal(row, "rewards/crown");
}

}  // namespace

void BuildMissionPopup(Node& root) {
  const Mission_Manager& missions = *Hub().m_Mission_Manager;
  auto& popup = root.Add<MissionPopup>();
  Node& panel = PopupFrame(root, {.title = "MISSION_TITLE", .height = 750, .width = 630, .host = 64});
  OnPopupBack(root, [&popup] { popup.Close(); });
  // Below the panel: in the usual corner it would stand right beside the main menu's own.
  popup.m_CoinDesPos = GoldCounter(panel, {0, -430}).coinText->node();

  Label(panel, "MISSION_HINT", kCaptionStyle, {0, 286}, {540, 36});
  for (int i = 0; i < kDailyMissionCount; ++i) {
    const MissionDataFile& mission = missions.m_CurrentMission[i];
    // A step of 146 between rows 136 high leaves a gap of 10: the centres lie at 188, 42, -104 and
    // so on.
    Node& row = AddRow(panel, fmt::format("mission_{}", i + 1), "kit/well", 188 - 146.f * i);
    AddMissionCard(row, {-70, 0}, mission);
    // The index is captured by value, since the loop variable is gone by the time the button is
    // pressed.
    popup.m_MissionButton[i] = AddCollectButton(row, [&popup, i] { popup.ClickButton(i); });
    LabelOf(*popup.m_MissionButton[i]).SetNumber(mission.RewardCoin);
    popup.m_MissionMedal[i] = AddMedal(row, "rewards/achievement");
  }
  AddAllClearRow(popup, panel, missions.ClearMissionCount);
}

}  // namespace wc
