#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "board/rules/board_types.h"
#include "engine/assets/phrases.h"
#include "state/hub/game_context.h"
#include "support/common/temp_folder.h"
#include "support/player/asset_overlay.h"
#include "support/player/screen_reader.h"
#include "support/player/virtual_platform.h"

namespace wc {

class Application;
class Engine;

// What was asked could not be done. It says what was on screen instead.
class PlayerError : public std::runtime_error {
 public:
  explicit PlayerError(const std::string& what) : std::runtime_error(what + "; on screen:\n" + DescribeScreen()) {}
};

struct PlayerOptions {
  std::uint64_t seed = 1;
  IntVec2 windowSize{720, 1280};
  std::filesystem::path home;  // the data folder; a private one when empty
  LaunchOptions launch;
  AssetChanges assets;
  std::optional<int> gold;
  // Off, every tutorial is skipped as it appears, and no classic game opens with the daily offer of the songs.
  bool tutorials = false;
  // The name of a file in tests/fixtures/stages/, or a stage's JSON text. It stands in for stage 1, and the player
  // goes straight into it.
  std::string stage;
  // Both run once, before the first frame: the first before the game is made, the second when `Profile()` and
  // `Settings()` can be used. The profile is saved after it.
  std::function<void(VirtualPlatform&)> prepareDevice;
  std::function<void()> prepare;
};

// Plays the real application without a display, on a virtual clock, through input events alone. See screen_reader.h
// for how things are named. Points are pixels from the top left, as in a screenshot.
class Player {
 public:
  static constexpr float kFrame = 1.f / 60;

  // Returns when the game takes input.
  explicit Player(PlayerOptions options = {});
  ~Player();

  void Step(float seconds = kFrame);
  void Wait(float seconds);
  // These throw PlayerError after 30 seconds.
  void Until(std::string_view nameOrText);
  void UntilGone(std::string_view nameOrText);
  void Until(const std::function<bool()>& condition, std::string_view what = "a condition");

  // Waits for the control to be within reach and at rest, as a person does; throws PlayerError after 10 seconds.
  void Tap(std::string_view name);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int frames = 4);
  void Swipe(DRAG_DIRECTION direction);
  void Wheel(Vec2 point, float notches);
  void Press(Key key);
  void Back() { Press(Key::kEscape); }
  void LoseFocus();
  // As the desktop's close button does; the game may ask first.
  void Close();
  // For what the above cannot say. It arrives with the next frame; its position counts from the bottom left.
  void Send(InputEvent event) { device.window.events.push_back(std::move(event)); }
  void SendPointer(InputEvent::Kind kind, Vec2 point);

  bool Sees(std::string_view nameOrText) const;
  bool CanTap(std::string_view name) const { return FindControl(name).has_value(); }
  // The visible texts at and below the node, joined by blanks. Both throw PlayerError when it is not visible.
  std::string TextOf(std::string_view name) const;
  Vec2 PointOf(std::string_view name) const;
  static Vec2 PointAt(Vec2 world);

  Bitmap Picture();
  void Shot(const std::filesystem::path& pngFile);

  // Closes the window, or pulls the plug, and starts the game again on the same folders.
  void Restart();
  void CrashAndRestart();
  void PassDays(int days) { device.calendar.now += std::chrono::days(days); }

  Engine& engine();

 private:
  void Launch();
  void AwaitStart();
  void Await(const std::function<bool()>& condition, float seconds, std::string_view failure);
  Node& Visible(std::string_view name) const;

  PlayerOptions options_;
  TempFolder scratch_;

 public:
  VirtualPlatform device;

 private:
  std::unique_ptr<Application> application_;
};

}  // namespace wc
