#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "platform/desktop/display/offscreen_renderer.h"
#include "support/player/board_play.h"
#include "ui/button_manager.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The frame, with `before` as its input, through the renderer. Reading the picture back stands in for presenting it.
Milliseconds TimeFrame(
    Player& player, const std::function<void()>& before = [] {}) {
  const auto start = std::chrono::steady_clock::now();
  before();
  player.Step();
  benchmark::DoNotOptimize(player.Picture());
  return std::chrono::steady_clock::now() - start;
}

// The first opening of a popup in a run, when nothing of it is cached, over a stage's board.
void PopupOpening(benchmark::State& state, PopupType popup) {
  for (auto _ : state) {
    Player player({.stage = EasyStage(), .prepareDevice = [](auto& device) {
                     device.window.UseRenderer(MakeOffscreenRenderer(device.window.PixelSize()));
                   }});
    player.engine().PreferSteadyFrames();
    AwaitBoard(player);
    UILoader::Open(nullptr);  // as at every start: the driver compiles its shaders behind the curtain
    for (int frame = 0; frame < 60; ++frame) TimeFrame(player);

    std::vector<Milliseconds> frames{TimeFrame(player, [popup] { Buttons().PopupInstantiate(popup); })};
    while (frames.size() < 24) frames.push_back(TimeFrame(player));
    int dropped = 0;
    for (Milliseconds frame : frames) dropped += static_cast<int>(frame.count() / (1000 * Player::kFrame));
    state.SetIterationTime(std::ranges::max(frames).count() / 1000);
    state.counters["dropped_frames"] = dropped;
  }
}

const bool kRegistered = [] {
  for (int kind = 0; kind < kPopupTypeCount; ++kind) {
    const auto popup = static_cast<PopupType>(kind);
    if (PopupAddress(popup).empty()) continue;
    benchmark::RegisterBenchmark(("PopupOpening/" + PopupAddress(popup)).c_str(), PopupOpening, popup)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace wc
