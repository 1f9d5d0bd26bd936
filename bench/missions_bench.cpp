#include <benchmark/benchmark.h>

#include "rewards/daily_missions/mission_manager.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"

namespace wc {
namespace {

// A busy turn: four merges, a spawn and the score, with the write that follows.
void MissionReportsOfATurn(benchmark::State& state) {
  Player player;
  Mission_Manager& missions = *Hub().m_Mission_Manager;
  missions.m_CurrentMission = {{1, "MISSION_MAKE_BLOCKS", 1'000'000, 0, 4, 10},
                               {1, "MISSION_MAKE_BLOCKS", 1'000'000, 0, 8, 10},
                               {1, "MISSION_REACH_SCORE", 0, 0, 1'000'000, 10}};
  for (auto _ : state) {
    for (int block : {4, 4, 8, 32, 2}) missions.ReportWithNotices(block, 0);
    missions.ReportWithNotices(0, 500);
    missions.LateUpdate();
  }
}
BENCHMARK(MissionReportsOfATurn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace wc
