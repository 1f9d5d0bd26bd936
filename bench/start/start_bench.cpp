#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/files.h"
#include "support/common/eventually.h"
#include "support/common/project_paths.h"
#include "support/desktop/child_program.h"
#include "support/desktop/virtual_display.h"
#include "support/player/player.h"

namespace wc {
namespace {

using Stopwatch = std::chrono::steady_clock;

struct Figures {
  double firstPictureMs, finishedMs, peakMegabytes;
};

// Starts a program, lets `use` work on it once it shows a picture, and ends it a few seconds later.
Figures Measure(const char* program, const TempFolder& home, const std::function<void()>& use) {
  ChildProgram::Variables variables = PrivateDesktop(home.path());
  variables["LD_PRELOAD"] = BuildPath("bench/libfirst_picture.so");
  variables["XDG_CACHE_HOME"] = BuildPath("bench/cache");  // the driver's compiled shaders last, as they do for a user
  const Stopwatch::time_point start = Stopwatch::now();
  const auto since = [start](Stopwatch::time_point moment) {
    return (moment - start) / std::chrono::microseconds(1) / 1e3;
  };
  ChildProgram child({BuildPath(program)}, variables);
  if (!Eventually([&] { return child.Output().ends_with('\n'); })) throw std::runtime_error(child.Errors());
  use();
  const double finished = since(Stopwatch::now());
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const long peak = child.PeakMemory();
  return {since(Stopwatch::time_point(std::chrono::nanoseconds(std::stol(child.Output())))), finished, peak / 1e6};
}

// The real program in a real window of 720 by 1280, clicked on "play" until it answers, beside an empty window.
void StartAgainstAnEmptyWindow(benchmark::State& state) {
  const Vec2 play = Player().PointOf("main_menu/play");
  const VirtualDisplay display({800, 1423});
  for (auto _ : state) {
    const TempFolder home;
    const Figures empty = Measure("bench/empty_window", home, [] {});
    const Figures game = Measure("bin/wildchorus", home, [&] {
      const ChildProgram clicks({"xdotool", "search", "--name", "^Wild Chorus$", "mousemove", "--window", "%1",
                                 std::to_string(std::lround(play.x)), std::to_string(std::lround(play.y)), "click",
                                 "--repeat", "400", "--delay", "50", "1"});
      Eventually([&] {
        return ReadFile(home / "state/wildchorus/analytics.jsonl").value_or("").find("Stage_00001") !=
               std::string::npos;
      });
    });
    state.counters["empty_first_ms"] = empty.firstPictureMs;
    state.counters["game_first_ms"] = game.firstPictureMs;
    state.counters["takes_input_ms"] = game.finishedMs;
    state.counters["extra_MB"] = game.peakMegabytes - empty.peakMegabytes;
  }
}
BENCHMARK(StartAgainstAnEmptyWindow)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wc
