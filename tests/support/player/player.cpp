/*
 * Plays the game frame by frame, sending input events in and reading the scene back. Actions queue
 * events in the device's window and then call Step, which moves the clock, runs the engine and
 * closes tutorials unless the options want them. Waits test a condition between such frames and
 * throw PlayerError when their game time runs out. Launch replaces the application, while the
 * device with its folders and clock lives on across restarts.
 */
#include "support/player/player.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "state/hub/data_manager.h"
#include "support/common/project_paths.h"
#include "ui/start/ui_loader.h"
#include "ui/tutorial/tutorial_checks.h"
#include "ui/tutorial/ui_tutorial.h"

namespace wc {
namespace {

using Kind = InputEvent::Kind;

constexpr float kPatience = 30;
constexpr float kPatienceForTap = 10;

std::string StageText(const std::string& stage) {
  if (stage.starts_with('{')) return stage;
  return ReadFile(SourcePath("tests/fixtures/stages") / (stage + ".json")).value();
}

void SkipTutorials() {
  if (Data_Manager::isSceneLoading) MarkSongsOfferedToday();
  if (UITutorial::currentTutorial) UITutorial::currentTutorial->CloseForce();
}

}  // namespace

// options_ and scratch_ are declared before device, which takes its home from them, and
// application_ last, so that it is destroyed while the device still exists.
Player::Player(PlayerOptions options)
    : options_(std::move(options)),
      device(options_.home.empty() ? scratch_ / "home" : options_.home, options_.windowSize) {
  SetLogEnabled(false);
  if (!options_.stage.empty()) options_.assets[StageKey(0, 0)] = StageText(options_.stage);
  // Must come before Launch, which hands the folders to the application. The overlay is made from
  // the folder set so far and then takes its place.
  if (!options_.assets.empty()) {
    MakeAssetOverlay(device.folders.assets, scratch_ / "assets", options_.assets);
    device.folders.assets = scratch_ / "assets";
  }
  if (options_.prepareDevice) options_.prepareDevice(device);
  Launch();
  if (options_.gold) Profile().SetCoin(*options_.gold);
  if (options_.prepare) {
    options_.prepare();
    Profile().Save();
  }
  AwaitStart();
  if (options_.stage.empty()) return;
  Tap("main_menu/play");
  Until("hud");
}

Player::~Player() = default;

Engine& Player::engine() { return application_->engine(); }

void Player::Launch() {
  // The old application goes first; the assignment alone would build the new one beside it. The
  // seed grows by one with each run, so a restart after seed 1 gets 2.
  application_.reset();
  application_ = std::make_unique<Application>(device.ForNewRun(options_.seed++), options_.launch);
}

void Player::AwaitStart() {
  Step();
  Until([] { return !World::FindShown("curtain") && !UILoader::instance().uiroot->IsShown(); }, "the start");
}

void Player::Restart() {
  Send({Kind::kQuit});
  Until([this] { return engine().HasQuit(); }, "the end of the game");
  CrashAndRestart();
}

void Player::CrashAndRestart() {
  Launch();
  AwaitStart();
}

void Player::Step(float seconds) {
  device.Advance(seconds);
  engine().Step(seconds);
  if (!options_.tutorials) SkipTutorials();
}

void Player::Wait(float seconds) {
  // Rounded, not cut off: 0.1 seconds make 6 frames even if the division falls just short of 6.
  // Less than half a frame makes none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

void Player::Await(const std::function<bool()>& condition, float seconds, std::string_view failure) {
  for (float waited = 0; !condition(); waited += kFrame) {
    if (waited > seconds) throw PlayerError(std::string(failure));
    Step();
  }
}

void Player::Until(const std::function<bool()>& condition, std::string_view what) {
  Await(condition, kPatience, fmt::format("waited in vain for {}", what));
}

void Player::Until(std::string_view nameOrText) {
  Until([&] { return Sees(nameOrText); }, nameOrText);
}

void Player::UntilGone(std::string_view nameOrText) {
  Await([&] { return !Sees(nameOrText); }, kPatience, fmt::format("{} did not go", nameOrText));
}

void Player::Tap(std::string_view name) {
  // The lambda leaves the control of the last frame tested in `control`, so the tap goes to where
  // it was found at rest.
  std::optional<Control> control;
  Await([&] { return (control = FindControl(name)) && !IsInMotion(*control->node); }, kPatienceForTap,
        fmt::format("cannot tap {}", name));
  TapAt(PointAt(control->point));
}

void Player::TapAt(Vec2 point) { Drag(point, point, 0); }

// Press and release fall into different frames even when `frames` is 0, which makes a tap. With 4
// the pointer moves by quarters and ends on `to` exactly.
void Player::Drag(Vec2 from, Vec2 to, int frames) {
  SendPointer(Kind::kPointerMove, from);
  SendPointer(Kind::kPointerDown, from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    SendPointer(Kind::kPointerMove, frame == frames ? to : Lerp(from, to, static_cast<float>(frame) / frames));
    Step();
  }
  SendPointer(Kind::kPointerUp, to);
  Step();
}

void Player::Swipe(DRAG_DIRECTION direction) {
  using enum DRAG_DIRECTION;
  const Vec2 way{(direction == RIGHT) - (direction == LEFT), (direction == DOWN) - (direction == UP)};
  // Half the height sets the length on both axes: in a window of 720 by 1280 a swipe covers 128
  // pixels, to the left from (360, 640) to (232, 640).
  const Vec2 middle = Vec2(device.window.PixelSize()) * 0.5f;
  Drag(middle, middle + way * middle.y * 0.2f, 1);
}

void Player::Wheel(Vec2 point, float notches) {
  SendPointer(Kind::kPointerMove, point);
  Send({.kind = Kind::kWheel, .wheel = notches});
  Step();
}

void Player::Press(Key key) {
  for (Kind kind : {Kind::kKeyDown, Kind::kKeyUp}) {
    Send({.kind = kind, .key = key});
    Step();
  }
}

void Player::LoseFocus() {
  for (Kind kind : {Kind::kFocusLost, Kind::kFocusGained}) {
    Send({kind});
    Step();
  }
}

void Player::Close() {
  Send({Kind::kQuit});
  Wait(0.1f);  // for a question to come up
}

// Flips y, since events count from the bottom: in a window 1280 high, 100 becomes 1180.
void Player::SendPointer(Kind kind, Vec2 point) { Send({kind, {point.x, device.window.PixelSize().y - point.y}}); }

bool Player::Sees(std::string_view nameOrText) const {
  return FindVisible(nameOrText) || std::ranges::count(VisibleTexts(), WithoutTags(nameOrText)) > 0;
}

Node& Player::Visible(std::string_view name) const {
  Node* node = FindVisible(name);
  if (!node) throw PlayerError(fmt::format("cannot see {}", name));
  return *node;
}

std::string Player::TextOf(std::string_view name) const {
  std::string joined;
  for (const std::string& text : VisibleTexts(&Visible(name))) joined += (joined.empty() ? "" : " ") + text;
  return joined;
}

Vec2 Player::PointOf(std::string_view name) const { return PointAt(Visible(name).WorldRect().Center()); }

Vec2 Player::PointAt(Vec2 world) { return Camera::Get().WorldToRenderer()(world); }

Bitmap Player::Picture() {
  // Draws without a step, so taking a picture moves no time.
  engine().Draw();
  return device.window.renderer().ReadPixels();
}

void Player::Shot(const std::filesystem::path& pngFile) {
  if (!WriteFileSafely(std::filesystem::absolute(pngFile), EncodePng(Picture()), Durability::kCached)) {
    throw PlayerError("cannot write " + pngFile.string());
  }
}

}  // namespace wc
