/*
 * Plays 200 games with one player and notes the heap in use after 20 and after 200, so that steady
 * growth shows as a gap between the two counters. Each round ends on the main menu, which makes
 * the readings comparable.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/engine.h"
#include "null_renderer.h"
#include "support/player/board_play.h"

namespace wc {
namespace {

double KilobytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // glibc counts large blocks that it maps separately in hblkhd and not in uordblks, so both are
  // needed.
  return (heap.uordblks + heap.hblkhd) / 1024.0;
}

void Look(Player& player, std::string_view name) {
  player.Until(name);
  player.Wait(1);
  player.engine().Draw();
}

// A stage won and a classic game lost, from the main menu back to it.
void PlayTwoGames(Player& player) {
  player.Tap("stages");
  player.Tap("stage_list/stage_1");
  WinStage(player);
  Look(player, "clear_popup");
  player.Tap("clear_popup/home");
  Look(player, "stage_list");
  player.Back();
  StartClassic(player, kNearlyStuck);
  LoseGame(player);
  player.Tap("chance_popup/give_up");
  Look(player, "result_popup");
  player.Tap("result_popup/home");
  Look(player, "main_menu");
}

void HeapAfter20And200Games(benchmark::State& state) {
  for (auto _ : state) {
    Player player({.assets = {{StageKey(0, 0), EasyStage()}},
                   .prepareDevice = [](auto& device) { device.window.UseRenderer(std::make_unique<NullRenderer>()); },
                   .prepare = [] { Settings().SetInt("RateComplete", 1); }});
    // Each round plays two games, so the count takes even values only; a reading at an odd number
    // would never be made.
    for (int games = 2; games <= 200; games += 2) {
      PlayTwoGames(player);
      if (games == 20 || games == 200) state.counters[fmt::format("KB_after_{}", games)] = KilobytesInUse();
    }
  }
}
BENCHMARK(HeapAfter20And200Games)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wc
