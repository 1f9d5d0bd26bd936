/*
 * Measures how many times over a frame paints the window, on screens from the main menu to a
 * paused stage. Each view supplies the steps that lead to its screen, and the meter's counts are
 * then averaged over 60 frames. The views are registered by an initialiser, not by the usual
 * macro.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "fill_meter.h"
#include "null_renderer.h"
#include "state/records/profile/player_data.h"
#include "support/player/board_play.h"
#include "ui/popups/popup_type.h"

namespace wc {
namespace {

constexpr IntVec2 kWindow{540, 960};

struct View {
  std::string stage;  // none for the menus
  std::function<void()> prepare = [] {};
  // There is no default here, unlike `prepare`: calling an empty std::function throws, so a new
  // view must set it.
  std::function<void(Player&)> reach;
};

// The screens that a frame fills, on average over a second of frames once the view has settled.
void ScreensFilled(benchmark::State& state, const View& view) {
  Player player({.windowSize = kWindow,
                 .stage = view.stage,
                 .prepareDevice =
                     [](auto& device) {
                       // The meter divides by the size it is given, so this has to be the window's
                       // own size for a clear to count as exactly one screen.
                       device.window.UseRenderer(
                           std::make_unique<FillMeter>(std::make_unique<NullRenderer>(), kWindow));
                     },
                 .prepare = view.prepare});
  view.reach(player);
  player.Wait(2);
  // The cast is unchecked and relies on the FillMeter installed above.
  auto& meter = static_cast<FillMeter&>(player.device.window.renderer());
  for (auto _ : state) {
    double screens = 0, draws = 0;
    for (int frame = 0; frame < 60; ++frame) {
      player.Step();
      player.engine().Draw();
      // Read after each draw, because the next BeginFrame resets both counts. A frame that clears
      // the window and covers half of it again adds 1.5.
      screens += meter.ScreensFilled();
      draws += meter.Draws();
    }
    state.counters["screens_per_frame"] = screens / 60;
    state.counters["draws_per_frame"] = draws / 60;
  }
}

const bool kRegistered = [] {
  const auto stage = [](Player& player) { AwaitBoard(player); };
  const std::pair<const char*, View> views[] = {
      {"main_menu", {.reach = [](Player& player) { player.Until("main_menu"); }}},
      {"stage_list", {.reach = [](Player& player) { player.Tap("main_menu/stages"); }}},
      {"stage", {.stage = EasyStage(), .reach = stage}},
      {"stage_under_goal_card",
       {.stage = EasyStage(),
        .prepare = [] { Profile().AddItem(ItemType::HAMMER, 1); },
        .reach = [](Player& player) { player.Until(PopupAddress(PopupType::MISSION_STAGE_ITEM_SHELF)); }}},
      {"stage_under_pause", {.stage = EasyStage(), .reach = [stage](Player& player) {
                               stage(player);
                               player.Back();
                               player.Until(PopupAddress(PopupType::PAUSE));
                             }}}};
  for (const auto& [name, view] : views) {
    // The view is copied into the registered benchmark, so it outlives this local array. One
    // iteration is enough, as it already averages 60 frames.
    benchmark::RegisterBenchmark((std::string("ScreensFilled/") + name).c_str(), ScreensFilled, view)->Iterations(1);
  }
  return true;
}();

}  // namespace
}  // namespace wc
