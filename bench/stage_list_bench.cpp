/*
 * Times a step and a draw of the scrolling stage list at two lengths, which shows whether a
 * frame's cost grows with the number of stages. The position is set directly, so no input has to
 * be simulated.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"
#include "null_renderer.h"
#include "support/player/player.h"
#include "support/player/stage_progress.h"

namespace wc {
namespace {

// One frame of a fast scroll over the last 200 stages, all of them cleared.
void StageListFrame(benchmark::State& state) {
  constexpr int kUnitsPerFrame = 40, kFramesEachWay = 200;
  const int stageCount = state.range();
  Player player({.assets = WithStageCount(stageCount),
                 .prepareDevice = [](auto& device) { device.window.UseRenderer(std::make_unique<NullRenderer>()); },
                 .prepare =
                     [&] {
                       ClearStages(0, stageCount);
                       Profile().SetHardModeOpened(true);
                     }});
  player.Tap("main_menu/stages");
  player.Wait(1);
  ScrollView& view = *FindVisible("stage_list/list")->Get<ScrollView>();
  const float end = view.offset();
  int frame = 0;
  for (auto _ : state) {
    // The distance from the end is a triangle wave: 8000 units at frame 0, 0 at frame 200 and 8000
    // again at frame 400. It changes by 40 in each frame, even at the turns.
    view.JumpTo(end - kUnitsPerFrame * std::abs(frame++ % (2 * kFramesEachWay) - kFramesEachWay));
    player.Step();
    player.engine().Draw();
  }
}

BENCHMARK(StageListFrame)->Arg(210)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wc
