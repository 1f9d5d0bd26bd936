/*
 * Runs the level editor as a scene component that draws only on demand. Each update advances the
 * tester, then builds one immediate-mode frame from the input, lets the editor fill it, closes it
 * and mirrors the named controls into scene nodes. Drawing replays the frame that was closed last.
 * A request to play passes the stage to the main scene through static fields and then opens the
 * loader.
 */
#include "tools/editor_scene.h"

#include "engine/device.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/frame_demand.h"
#include "engine/scene/world.h"
#include "platform/window.h"
#include "state/hub/game_context.h"
#include "state/records/profile/player_data.h"
#include "tools/editor/map_editor.h"
#include "tools/gui/control_nodes.h"
#include "tools/gui/gui.h"
#include "tools/screen/panels.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

class EditorScene : public Component {
 public:
  void Awake() override {
    SetLogEnabled(false);  // as it is when the main menu leads here
    GameContext::Get().hasOpenedEditor = true;
    Device& device = Device::Get();
    device.window.SetOrientation(Orientation::kLandscape);
    // Made here and not as a plain member, because its links need the device's folders and
    // settings and callbacks to this object.
    editor_.emplace(EditorLinks{device.folders.assets, PlayerData::FilePath(device.folders.data), device.settings,
                                device.shell, [this](const PlayRequest& stage) { Play(stage); }, device.random.Next(),
                                [] { GameContext::Get().DropProfile(); }});
    FrameDemand::Get().DrawOnDemand(*this);
  }

  void Start() override { UILoader::Close(); }

  void Update() override {
    editor_->tester.Update();
    // Drawing is on demand, so a running test has to ask for each further frame.
    if (editor_->tester.IsPlaying()) FrameDemand::Get().Ask();
    gui_.BeginFrame(Input::Get().Events(), Camera::Get().screenSize, Clock::Delta());
    ShowEditor(*editor_);
    gui_.EndFrame();
    controls_.Mirror(gui_.places(), node());
  }

  void Draw(Painter& painter, const Placement&) override { gui_.Draw(painter); }

  bool MayQuit() override {
    return editor_->MayClose([] { World::Get().Quit(); });
  }

 private:
  void Play(const PlayRequest& stage) {
    MainSceneScript::mode = GameMode::Stage;
    MainSceneScript::stageNum = stage.stageNum;
    MainSceneScript::workingFolder = stage.workingFolder;
    // Absolute, so that the path does not depend on the current directory.
    MainSceneScript::stageFilename = std::filesystem::absolute(stage.stageFilename);
    MainSceneScript::isDirectGame = true;
    SetEnabled(false);
    Device::Get().window.SetOrientation(Orientation::kPortrait);
    UILoader::OpenReloadLevel(/*isIdle=*/true);
  }

  Gui gui_;
  ControlNodes controls_;
  std::optional<MapEditor> editor_;
};

}  // namespace

void BuildMapEditorScene(Node& root) { root.Add<EditorScene>(); }

}  // namespace wc
