#include <benchmark/benchmark.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files.h"
#include "platform/online/crypto.h"
#include "support/common/eventually.h"
#include "support/common/project_paths.h"
#include "support/desktop/child_program.h"
#include "support/desktop/virtual_display.h"
#include "support/http/loopback_server.h"
#include "support/player/player.h"

namespace wc {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// As large as the game takes a banner, 4096 pixels each way, and as varied as a photograph.
std::string LargestBanner(const TempFolder& home) {
  const std::string file = home / "banner.jpg";
  ChildProgram({"convert", "-size", "4096x4096", "plasma:fractal", "-blur", "0x1", "-quality", "90", file}).Wait();
  return ReadFile(file).value();
}

// Where the real window has the controls, found in a headless game of the same size.
struct Points {
  Vec2 settings, cloudSave, cloudLoad, ok, yes, stages;
};

Points FindPoints() {
  Player player;
  Points points{.settings = player.PointOf("main_menu/settings")};
  player.Tap("main_menu/settings");
  points.cloudSave = player.PointOf("cloud_save");
  points.cloudLoad = player.PointOf("cloud_load");
  player.Tap("cloud_save");
  player.Until("ok");
  points.ok = player.PointOf("ok");
  player.Tap("ok");
  player.UntilGone("ok");
  player.Tap("cloud_load");
  player.Until("yes");
  points.yes = player.PointOf("yes");
  player.Tap("yes");
  player.Until("ok");
  player.Tap("ok");
  player.Until("main_menu/stages");
  points.stages = player.PointOf("main_menu/stages");
  return points;
}

void Run(std::vector<std::string> words) { ChildProgram(words).Wait(); }

void Click(Vec2 point) {
  Run({"xdotool", "search", "--name", "^Wild Chorus$", "mousemove", "--window", "%1",
       std::to_string(std::lround(point.x)), std::to_string(std::lround(point.y)), "click", "1"});
}

void PressEscape() { Run({"xdotool", "search", "--name", "^Wild Chorus$", "key", "--window", "%1", "Escape"}); }

void Pause(int seconds) { std::this_thread::sleep_for(std::chrono::seconds(seconds)); }

// Of the gaps between pictures that the probe noted, the longest that ended in the span, in milliseconds.
double LongestGap(const std::string& noted, Clock::time_point from, Clock::time_point to) {
  std::istringstream lines(noted);
  long end = 0, gap = 0, longest = 0;
  while (lines >> end >> gap) {
    const Clock::time_point at{std::chrono::nanoseconds(end)};
    if (at >= from && at < to) longest = std::max(longest, gap);
  }
  return longest / 1e3;
}

// The real program in a real window, while it shows the stage list with the largest banner and while it saves to and
// restores from a cloud folder where each look at a file takes as many milliseconds as the argument; beside the main
// menu left alone, the stage list without a banner and a quick cloud folder, the yardsticks on a machine where other
// work holds the game up too.
void SlowWorkFrameGaps(benchmark::State& state) {
  const Points points = FindPoints();
  const VirtualDisplay display({800, 1423});
  for (auto _ : state) {
    const TempFolder home;
    const std::string picture = LargestBanner(home);
    LoopbackServer<> server;
    const std::string address = server.Address("/banner.jpg");
    const json banner = {{"bundle_id", "game.wildchorus"},
                         {"use_yn", "Y"},
                         {"banner_url", address},
                         {"target_url", "https://example.org"}};
    const std::string list = json{{"STATUS", true}, {"RESDATA", {{"BANNERS", {banner}}}}}.dump();
    server.routes.Post("/api/HouseBannerGet", [&](const auto&, auto& response) { response.body = list; });
    server.routes.Get("/banner.jpg", [&](const auto&, auto& response) { response.body = picture; });
    std::filesystem::create_directories(home / "slow/cloud");
    WriteFileSafely(home / "config/wildchorus/settings.json",
                    json{{"APIURI", server.Address()}, {"gameServiceFolder", (home / "slow/cloud").string()}}.dump());

    ChildProgram::Variables variables = PrivateDesktop(home.path());
    variables["LD_PRELOAD"] =
        BuildPath("bench/libframe_gaps.so").string() + ":" + BuildPath("bench/libslow_folder.so").string();
    variables["SLOW_FOLDER"] = home / "slow";
    variables["SLOW_MS"] = std::to_string(state.range());
    ChildProgram game({BuildPath("bin/wildchorus")}, variables);
    if (!Eventually([&] { return exists(home / "cache/wildchorus" / Md5Hex(address)); })) {
      throw std::runtime_error(game.Errors());
    }
    Pause(2);
    const Clock::time_point idleStarted = Clock::now();
    Pause(3);
    const Clock::time_point idleEnded = Clock::now();

    // The first main scene's stage list came before the banners, and has none.
    Click(points.stages);
    Pause(2);
    const Clock::time_point bareListShown = Clock::now();
    PressEscape();
    Pause(1);

    // The restore loads the main scene again, and the stage list of the new one shows the banner.
    const Clock::time_point cloudStarted = Clock::now();
    Click(points.settings);
    Pause(1);
    Click(points.cloudSave);
    Pause(5);
    Click(points.ok);
    Pause(1);
    Click(points.cloudLoad);
    Pause(5);
    Click(points.yes);
    Pause(3);
    const Clock::time_point cloudEnded = Clock::now();
    Click(points.ok);
    Pause(3);

    const Clock::time_point listOpened = Clock::now();
    Click(points.stages);
    Pause(2);
    const Clock::time_point listShown = Clock::now();

    const std::string noted = game.Output();
    state.counters["idle_gap_ms"] = LongestGap(noted, idleStarted, idleEnded);
    state.counters["bare_list_gap_ms"] = LongestGap(noted, idleEnded, bareListShown);
    state.counters["cloud_gap_ms"] = LongestGap(noted, cloudStarted, cloudEnded);
    state.counters["banner_gap_ms"] = LongestGap(noted, listOpened, listShown);
    state.counters["cloud_saved"] = exists(home / "slow/cloud/savegame.save");
  }
}

BENCHMARK(SlowWorkFrameGaps)->Arg(0)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wc
