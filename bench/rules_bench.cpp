#include <benchmark/benchmark.h>

#include "base/log.h"
#include "board/rules/simulator.h"
#include "support/common/project_paths.h"

namespace wc {
namespace {

constexpr int kTurnsPerGame = 1000;

// Whole classic games, so that the boards are as full as real ones. An iteration is one move; the set-ups are timed
// along with them, and are one in a hundred moves or fewer.
class ClassicGames {
 public:
  ClassicGames(MAPSIZE size, bool isReal) : isReal_(isReal) {
    SetLogEnabled(false);
    ActionSet::Reset();
    opening_.SetupClassic(TextAssetsIn(SourcePath("assets")), size, {});
  }

  Simulator& Running() {
    if (!model_ || model_->over || model_->moveCount >= kTurnsPerGame) {
      model_.emplace(random.Next());
      model_->isReal = isReal_;
      model_->Setting(opening_.m_StageData, opening_.creationTable, 0);
    }
    return *model_;
  }

  Random random;

 private:
  bool isReal_;
  Simulator opening_;
  std::optional<Simulator> model_;
};

// A swipe of the live game, with its records queued and drained.
void ClassicTurn(benchmark::State& state) {
  ClassicGames games(MapSizeOf(state.range(0)), true);
  const ActionSet::Player play = [](const ActionSet& record) { benchmark::DoNotOptimize(record); };
  for (auto _ : state) {
    games.Running().MovePanelTest(kDirections[games.random.Range(0, 4)]);
    ActionSet::RunDirectAction(play);
    ActionSet::RunAllAction(play);
  }
}
BENCHMARK(ClassicTurn)->Arg(4)->Arg(8);

void ChooserMove(benchmark::State& state) {
  ClassicGames games(MapSizeOf(state.range(0)), false);
  for (auto _ : state) games.Running().Start();
}
BENCHMARK(ChooserMove)->Arg(4)->Arg(8);

}  // namespace
}  // namespace wc
