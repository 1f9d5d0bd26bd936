/*
 * Brings the program from its first frame to the main scene. `Awake` sets up the loader and crash
 * reporting, then `StartUp` spreads the remaining work over several frames and ends by asking the
 * loader to cover the screen and load.
 */
#include "ui/start/front_scene.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "engine/draw/camera.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "platform/online/online_services.h"
#include "state/hub/game_context.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/start/screen_fit.h"
#include "ui/start/ui_loader.h"

namespace wc {

void FrontScene::Awake() {
  UILoader::instance();
  CrashReporter& reporter = *Device::Get().online.crashReporter;
  // A failure is only logged and the start goes on, but uncaught exceptions are then not set to be
  // reported.
  if (const std::error_code status = reporter.CheckDependencies()) {
    LogError("crash reports cannot be kept: " + status.message());
  } else {
    reporter.ReportUncaughtExceptionsAsFatal();
  }
}

Sequence FrontScene::StartUp() {
  co_await NextFrame();
  Device::Get().online.analytics->Start(GameContext::Get().version);
  co_await NextFrame();
  MainSceneScript::MeasureScreen();
  // Hung on the loader's node and not on this scene's, which may be gone before the second is
  // over.
  DelayedCall(UILoader::instance().node(), 1, [] {
    const IntVec2 size = Camera::Get().screenSize;
    Log(fmt::format("@ScreenSize {} x {}", size.x, size.y));
  });
  co_await NextFrame();
  co_await NextFrame();
  MainSceneScript::mode = GameMode::MainMenu;
  UILoader::OpenFront([](int step) {
    // The callback hears of other steps too; loading waits until the overlay hides the change of
    // scene.
    if (step != UILoader::kCovered) return;
    Scenes::Get().Load(GameContext::Get().options.editor ? kMapEditorAddress : kMainSceneAddress);
  });
}

void BuildFrontScene(Node& root) {
  root.Add<CameraFix>();
  root.Add<FrontScene>();
  BuildCurtain(root.AddChild("curtain"));  // the overlay's own picture, so that it takes over unnoticed
}

}  // namespace wc
