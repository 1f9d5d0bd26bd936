#include <algorithm>

#include "board/controller/flight.h"
#include "board/controller/game_manager.h"
#include "board_view/blocks/panel_script.h"
#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/object_pooler.h"
#include "board_view/effects/particle_manager.h"
#include "board_view/grid/bg_panel_script.h"
#include "engine/device.h"
#include "engine/scene/clock.h"
#include "engine/widgets/button.h"
#include "rewards/gold_box/gold_box_key.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/goals/mission_info.h"
#include "ui/hud/stage/ui_stage_info.h"

namespace wc {
namespace {

// Asked each frame, so that a flight follows its counter when the window changes shape.
using Target = std::function<Vec2()>;

MissionInfo& Goals() { return *Hub().m_TopInfo_Stage->stageMissionInfo; }

Node& TakeOff(OBJECTPOOL kind, const Flight::Plan& plan) {
  Hub().m_Particle_Manager->PlayEffect(PARTICLEEFFECT::BONUSBG, plan.start);
  Hub().Play_SFX(SFX::MISSION_FLY);
  Node& flyer = BlockCreate_Manager::Spawn(kind, plan.start);
  flyer.scale = Vec2(plan.startScale);
  return flyer;
}

Sequence FlyAndLand(Ref<Node> flyer, OBJECTPOOL kind, Flight::Plan plan, Target target) {
  for (Flight flight(plan); !flight.HasLanded();) {
    co_await NextFrame();
    flight.Advance(Clock::Delta(), target());
    flyer->position = flight.Position();
    flyer->scale = Vec2(flight.Scale());
  }
  Hub().m_Particle_Manager->PlayEffect(PARTICLEEFFECT::MISSIONBG, target());
  ObjectPooler::Get(kind)->Despawn(*flyer);
}

// The flying animal does not sing.
void DressAsAnimal(Panel_Script& view, int value) {
  view.cellType = BlockType::Normal;
  view.m_BlockNum = value / 2;
  view.UpgradeBlock();
  Hub().BeatSoundRemove(value);
}

}  // namespace

void Game_Manager::MissionClearEffect(int x, int y, int blockNumber) {
  ++missionClearEffect;
  StartSequence(MissionClearEffectCo({x, y}, blockNumber));
}

void Game_Manager::MissionClearEffectAfterMerge(int x, int y, int blockNumber) {
  ++waitingFlights_;
  ActionSet::OnMergeComplete.Add([=, this] {
    --waitingFlights_;
    MissionClearEffect(x, y, blockNumber);
  });
}

void Game_Manager::BasicClearEffect(int x, int y, OBJECTPOOL effectObjType) {
  ++missionClearEffect;
  StartSequence(BasicClearEffectCo({x, y}, effectObjType));
}

// A merged key has left the board, so it must not wait for its landing: the game may be left or saved before that.
void Game_Manager::StoreMergedKey() {
  const auto tookKey = [](const std::optional<SimCell>& cell) {
    return cell && cell->mergedFrom && std::ranges::any_of(*cell->mergedFrom, &SimCell::goldboxkey);
  };
  const auto keys = std::ranges::count_if(currentSimulator->grid, tookKey);  // each flies on its own
  if (keys == 0) return;
  keysOnTheirWay_ += static_cast<int>(keys);
  // First the mark of the boards that still hold this key: the turn that took it is written only once it has settled.
  Settings().SetInt(kStoredKeyScoreKey, currentSimulator->score);
  Settings().SetInt(kGoldBoxOpenKey, 1);
}

void Game_Manager::GoldKeyEffect(int x, int y) { StartSequence(GoldKeyEffectCo({x, y})); }

Sequence Game_Manager::MissionClearEffectCo(IntVector cell, int blockNumber) {
  Flight::Plan plan{.start = BlockPosition(cell), .startScale = 0.9f, .endScale = 0.5f};
  const Ref<Node> flyer = TakeOff(OBJECTPOOL::CLEAR_MISSION, plan);
  DressAsAnimal(*flyer->Get<Panel_Script>(), blockNumber);
  co_await NextFrame();  // by then all that take off together are counted
  plan.seconds = 1 + 0.2f * (missionClearEffect - 1);
  const Target target = [blockNumber] { return Goals().GetMissionPosition(blockNumber); };
  co_await FlyAndLand(flyer, OBJECTPOOL::CLEAR_MISSION, plan, target);

  --missionClearEffect;
  Goals().UpdateMission(blockNumber);
  if (IsSettled()) Goals().UpdateMission(blockNumber, currentSimulator->GetLeftMissionCount(blockNumber));
  ClearWhenSettled();
}

Sequence Game_Manager::BasicClearEffectCo(IntVector cell, OBJECTPOOL effectObjType) {
  const bool isFruit = effectObjType == OBJECTPOOL::FRUIT_MISSION;
  const Node& origin = isFruit ? *BackgroundCell(cell).fruitPos : BackgroundCell(cell).node();
  const Flight::Plan plan{.start = origin.WorldPosition(), .seconds = 1, .endScale = isFruit ? 1 : 0.5f};
  const Ref<Node> flyer = TakeOff(effectObjType, plan);
  const Target target = [] { return Goals().GetMissionIndexPosition(0); };
  co_await FlyAndLand(flyer, effectObjType, plan, target);

  --missionClearEffect;
  Goals().UpdateMissionSingle();
  if (IsSettled()) Goals().UpdateMissionSingle(currentSimulator->GetLeftMissionCount(0));
  ClearWhenSettled();
}

Sequence Game_Manager::GoldKeyEffectCo(IntVector cell) {
  const Flight::Plan plan{.start = BackgroundCell(cell).node().WorldPosition(), .seconds = 2};
  const Ref<Node> flyer = TakeOff(OBJECTPOOL::GOLDBOXKEY, plan);
  const Target target = [] { return Buttons().m_ClassicGoldBoxBtn->node().WorldPosition() + Vec2{0, 0.2f}; };
  co_await FlyAndLand(flyer, OBJECTPOOL::GOLDBOXKEY, plan, target);

  --keysOnTheirWay_;
  Buttons().m_ClassicGoldBoxBtn->SetInteractable(true);  // its key was stored as it merged
}

}  // namespace wc
