#include <benchmark/benchmark.h>

#include <chrono>

#include "allocation_count.h"
#include "board/controller/game_manager.h"
#include "board_view/effects/object_pooler.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "null_renderer.h"
#include "platform/desktop/display/offscreen_renderer.h"
#include "support/player/board_play.h"

namespace wc {
namespace {

// An 8 by 8 board whose rows have one gap each, so that every swipe sideways slides all 56 blocks; or without the gaps.
std::string FullBoard(bool hasGaps) {
  std::string picture;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) picture += hasGaps && x == 7 ? "." : std::to_string(2 << (x + 3 * y) % 14) + " ";
    if (y < 7) picture += " / ";
  }
  return picture;
}

PlayerOptions WithoutRenderer(bool hasGaps) {
  return {.stage = StageText(FullBoard(hasGaps), {.side = 8, .moves = 1'000'000}),
          .prepareDevice = [](auto& device) { device.window.UseRenderer(std::make_unique<NullRenderer>()); }};
}

void PlayFrames(Player& player, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    player.Step();
    player.engine().Draw();
  }
}

// Counts do not depend on the machine, so one that should be 0 fails the run.
void RequireNone(benchmark::State& state, const std::string& what, long count) {
  state.counters[what] = count;
  if (count != 0) state.SkipWithError((std::to_string(count) + " " + what).c_str());
}

// One frame of 64 singing animals, up to the renderer. The virtual device's mixing is part of it.
void BoardFrameAtRest(benchmark::State& state) {
  Player player(WithoutRenderer(false));
  AwaitBoard(player);
  PlayFrames(player, 1200);
  long allocated = 0;
  for (auto _ : state) {
    const long before = AllocationCount();
    PlayFrames(player, 1);
    allocated += AllocationCount() - before;
  }
  RequireNone(state, "allocations", allocated);
}

// The frame that answers a swipe.
void BoardRedrawFrame(benchmark::State& state) {
  Player player(WithoutRenderer(true));
  AwaitBoard(player);
  int turn = 0;
  const auto playTurn = [&] {
    Board().MovePanel(++turn % 2 ? DRAG_DIRECTION::RIGHT : DRAG_DIRECTION::LEFT);
    const auto start = std::chrono::steady_clock::now();
    PlayFrames(player, 1);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    PlayFrames(player, 12);
    return taken.count();
  };
  while (turn < 100) playTurn();

  const Pool& views = *ObjectPooler::Get(OBJECTPOOL::CHARACTER);
  const int viewsBefore = views.CopiesMade(), rastersBefore = Painter::Get().uploads();
  for (auto _ : state) state.SetIterationTime(playTurn());
  RequireNone(state, "new_views", views.CopiesMade() - viewsBefore);
  RequireNone(state, "new_rasters", Painter::Get().uploads() - rastersBefore);
}

// Whole turns with merges, spawns, combos and a changing score. The 16s are taken off, so that no new animal comes.
void BoardWarmTurn(benchmark::State& state) {
  PlayerOptions options = WithoutRenderer(false);
  options.stage =
      StageText("2 2", {.mission = MapMissionType::Basic, .side = 8, .moves = 900, .spawns = 2, .goals = {{16, 900}}});
  options.assets = {PlainSpawns()};
  Player player(options);
  AwaitBoard(player);
  int turn = 0;
  const auto playTurn = [&] {
    Board().MovePanel(kDirections[++turn % 4]);
    PlayFrames(player, 20);
  };
  while (turn < 300) playTurn();

  const Pool& views = *ObjectPooler::Get(OBJECTPOOL::CHARACTER);
  const int viewsBefore = views.CopiesMade(), rastersBefore = Painter::Get().uploads();
  for (auto _ : state) playTurn();
  RequireNone(state, "new_views", views.CopiesMade() - viewsBefore);
  RequireNone(state, "new_rasters", Painter::Get().uploads() - rastersBefore);
}

// The same board through the renderer, with nothing on it for comparison. Both wait for the picture by reading it back.
void BoardWholeFrame(benchmark::State& state, bool isEmpty) {
  Player player({.stage = StageText(FullBoard(false), {.side = 8}), .prepareDevice = [](auto& device) {
                   device.window.UseRenderer(MakeOffscreenRenderer(device.window.PixelSize()));
                 }});
  AwaitBoard(player);
  PlayFrames(player, 120);
  Renderer& renderer = player.device.window.renderer();
  for (auto _ : state) {
    isEmpty ? renderer.BeginFrame(kWhite) : PlayFrames(player, 1);
    benchmark::DoNotOptimize(renderer.ReadPixels());
  }
}

BENCHMARK_CAPTURE(BoardWholeFrame, full, false)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoardWholeFrame, read_back_alone, true)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BoardFrameAtRest)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardWarmTurn)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardRedrawFrame)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wc
