/*
 * Shows the stages: one for each kind of mission, the items, hints and praises of a stage in play,
 * and three ways to lose. TourMission picks a stage from the game's own data, while the others
 * supply a stage of their own. Most passing effects are set off directly, because playing until
 * they happen would be slow and uncertain.
 */
#include "board_view/effects/block_create_manager.h"
#include "engine/motion/animator.h"
#include "state/hub/data_manager.h"
#include "support/player/board_play.h"
#include "support/player/stage_progress.h"
#include "support/tour/legs.h"
#include "ui/button_manager.h"
#include "ui/items/item_look.h"

namespace wc {
namespace {

// The third of its kind, which has more to show than the one that teaches it.
int StageWith(MapMissionType mission) {
  const auto& stages = GameData().stageInfoData;
  for (int index = 0, met = 0; index < std::ssize(stages); ++index) {
    // Only stages with the right mission are counted, since ++met is not reached for the others.
    // With matches at 4, 9 and 12 the result is 12.
    if (stages[index].missionType == static_cast<int>(mission) && ++met == 3) return index;
  }
  throw PlayerError("too few stages have that mission");
}

void TourMission(Tour& tour, MapMissionType mission, const std::string& name) {
  // The index also serves as a count: clearing 12 stages clears 0 to 11, so that play opens number
  // 12. It is looked up during preparation, when the game's data can be read.
  Player& player = tour.Start({.prepare = [=] { ClearStages(0, StageWith(mission)); }});
  player.Tap("main_menu/play");
  player.Until("goal_card_shelf");
  tour.Stop("goal_shelf_" + name, 1.2f);
  AwaitBoard(player);
  tour.Stop("stage_" + name);
  player.Tap("hud/mission");
  tour.Stop("goal_card_" + name);
}

void TourStageDisplay(Tour& tour) {
  Player& player = tour.Start({.stage = EasyStage()});
  // Items are picked on the shelf before the board appears, so this loop must come before
  // AwaitBoard.
  for (ItemType item : kStageItems) {
    player.Tap(fmt::format("pick_{}", LookOf(item).name));
    tour.Stop(fmt::format("shelf_{}", LookOf(item).name));
  }
  AwaitBoard(player);
  tour.Peek("hud/pause", "stage_pause");
  player.Tap("hammer");
  tour.Stop("hammer_hint");
  player.Tap("hammer_hint/cancel");
  for (ItemType item : kAllItems) {
    Hub().ShowItemStorePopup(item);
    tour.StopAndBack(fmt::format("store_{}", LookOf(item).name));
  }
  // Triggers the warning itself, without playing down to the last five moves.
  Hub().m_WarningMove5->SetTrigger("action");
  tour.Stop("five_moves");
  for (Praise praise : {Praise::kFantastic, Praise::kPerfect, Praise::kAmazing, Praise::kBonusTime}) {
    // Gives the praise before it time to fade. The stop that follows is short, to catch the new
    // one while it shows.
    player.Wait(2);
    Hub().m_BlockCreate_Manager->ShowPraise(praise);
    tour.Stop(fmt::format("praise_{}", static_cast<int>(praise) + 1), 0.5f);
  }
  WinStage(player);
  // The result adds its stars one by one, so the stop must wait until they are done.
  player.Until([] { return Hub().isResultEnd; }, "the end of the stars");
  tour.Stop("stage_clear", 1.5f);
  Buttons().PopupInstantiate(PopupType::RATE);
  tour.Stop("rate");
}

void TourLoss(Tour& tour, const std::string& cause, std::string_view picture, const StageSketch& sketch) {
  Player& player = tour.Start({.assets = {PlainSpawns()}, .stage = StageText(picture, sketch)});
  LoseGame(player);
  player.Until("chance_popup");
  tour.Stop("last_chance_" + cause, 2);
  player.Tap("chance_popup/give_up");
  tour.Stop("failed_" + cause);
}

}  // namespace

void TourStages(Tour& tour) {
  using enum MapMissionType;
  // Only the first pair spells out its type; the list takes its element type from it, so the bare
  // braces after it depend on it.
  for (const auto& [mission, name] : {std::pair{Basic, "animals"},
                                      {Score, "score"},
                                      {Flag, "flags"},
                                      {Fruit, "fruit"},
                                      {Tile, "tiles"},
                                      {Bush, "bushes"}}) {
    TourMission(tour, mission, name);
  }
  TourStageDisplay(tour);
  // Each board is about to be lost: the first has a single move, the second a time bomb at 1, and
  // the third hardly any room left.
  TourLoss(tour, "moves", ". 2 4", {.moves = 1});
  TourLoss(tour, "time_bomb", ". 8t1 4f", {.mission = Fruit});
  TourLoss(tour, "no_room", kNearlyStuck, {.spawns = 1});
}

}  // namespace wc
