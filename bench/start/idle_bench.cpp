#include <benchmark/benchmark.h>

#include <thread>

#include "support/common/eventually.h"
#include "support/common/project_paths.h"
#include "support/desktop/child_program.h"
#include "support/desktop/virtual_display.h"

namespace wc {
namespace {

constexpr auto kSettling = std::chrono::seconds(6), kMeasured = std::chrono::seconds(10);

// The cores that a program uses once it has shown its first picture and settled.
double CoresInUse(const std::vector<std::string>& command, const TempFolder& home) {
  ChildProgram::Variables variables = PrivateDesktop(home.path());
  variables["XDG_CACHE_HOME"] = BuildPath("bench/cache");
  ChildProgram child(command, variables);
  std::this_thread::sleep_for(kSettling);
  const double before = child.CpuSeconds();
  std::this_thread::sleep_for(kMeasured);
  return (child.CpuSeconds() - before) / std::chrono::duration<double>(kMeasured).count();
}

// The main menu left alone in the default window of 540 by 960, beside a window of the same size that fills itself
// with four colours in every frame. The display's usable size gives the game that window.
void IdleMainMenuAgainstABusyWindow(benchmark::State& state) {
  const VirtualDisplay display({600, 1067});
  for (auto _ : state) {
    const TempFolder home;
    const double busy = CoresInUse({BuildPath("bench/busy_window"), "540", "960"}, home);
    const double game = CoresInUse({BuildPath("bin/wildchorus")}, home);
    state.counters["busy_window_cores"] = busy;
    state.counters["game_cores"] = game;
    state.counters["times"] = game / busy;
  }
}
BENCHMARK(IdleMainMenuAgainstABusyWindow)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

// The level editor left alone, beside the same busy window. On a square display where the game's window is 540 by 960,
// the editor's is 960 by 540.
void IdleEditorAgainstABusyWindow(benchmark::State& state) {
  const VirtualDisplay display({1067, 1067});
  for (auto _ : state) {
    const TempFolder home;
    const double busy = CoresInUse({BuildPath("bench/busy_window"), "540", "960"}, home);
    const double editor = CoresInUse({BuildPath("bin/wildchorus"), "--editor"}, home);
    state.counters["busy_window_cores"] = busy;
    state.counters["editor_cores"] = editor;
    state.counters["times"] = editor / busy;
  }
}
BENCHMARK(IdleEditorAgainstABusyWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wc
