/*
 * Builds the node tree of the main scene: the controller first, then a canvas with full-size
 * sheets, the managers, the popup sheets, the board, the head-up display and the menus. On the way
 * it fills the references that the controller and the hub hold, and later steps rely on those, so
 * the order in `BuildMainScene` matters.
 */
#include "board/controller/game_manager.h"
#include "board/input/touch_manager.h"
#include "board_view/blocks/sprite_manager.h"
#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/particle_manager.h"
#include "board_view/grid/bg_panel_manager.h"
#include "music/beat/sound_manager.h"
#include "rewards/daily_missions/mission_manager.h"
#include "services/game_service/native_manager.h"
#include "services/hall_of_fame/service_screens.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/top_info.h"
#include "ui/kit/kit.h"
#include "ui/main_menu/main_menu.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/messages/saved_data_messages.h"
#include "ui/popups/loading_indicator.h"
#include "ui/popups/popup_carrier.h"
#include "ui/start/screen_fit.h"

namespace wc {
namespace {

// Adds a child that fills the canvas and lies on the given layer. Sheets may share a layer, as
// "menus" and "hud" do.
Node& Sheet(Node& canvas, std::string name, Layer layer) {
  Node& sheet = canvas.AddChild(std::move(name)).FillParent();
  sheet.layer = layer;
  return sheet;
}

// What has no picture of its own.
void AddManagers(Node& root) {
  Hub().m_Button_Manager = root.Add<Button_Manager>();
  AddMusicPlayer(root);
  Hub().m_Mission_Manager = root.Add<Mission_Manager>();
  root.AddChild("Sprite_Manager").Add<Sprite_Manager>();
  Hub().m_BlockCreate_Manager = root.Add<BlockCreate_Manager>();
  Hub().m_Particle_Manager = root.Add<Particle_Manager>();
  Hub().m_Game_Manager = root.Add<Game_Manager>();
  Hub().m_Touch_Manager = root.Add<Touch_Manager>();
  root.Add<SavedDataMessages>();
  root.AddChild("Native_Manager").Add<Native_Manager>();
}

void AddBoard(Node& gameScene) {
  gameScene.layer = kBoardLayer;
  BuildBoardGrid(gameScene);
}

// `PopupRoot` is set first because the carrier and the hall of fame are instantiated under it. The
// last line goes through `MainScene()`, so the controller must exist by then.
void AddPopupSheets(Node& canvas) {
  Hub().PopupRoot = Sheet(canvas, "popups", kPopupLayer);
  Hub().popupCarrier = Hub().PopupRoot->Instantiate("carrier", PopupCarrier::Build).Get<PopupCarrier>();
  Buttons().m_GooglePlay_Obj = Hub().PopupRoot->Instantiate("hall_of_fame", BuildHallOfFame);
  Hub().m_CoinParent = Sheet(canvas, "coins", kPopupEffectLayer);
  Hub().TutoPopupRoot = Sheet(canvas, "tutorials", kTutorialLayer);
  Hub().m_LoadingScreen = canvas.Instantiate("loading_indicator", BuildLoadingIndicator);
  MainScene().notiRoot = Sheet(canvas, "toasts", kToastLayer);
}

}  // namespace

void BuildMainScene(Node& root) {
  root.Add<Data_Manager>();
  // The constructor sets `Instance`, which `MainScene()` dereferences while the popup sheets are
  // added below.
  auto& scene = root.Add<MainSceneScript>();
  root.Add<CameraFix>();

  Node& canvas = root.AddChild("canvas");
  canvas.Add<CanvasScaleFix>();
  scene.canvasUI = canvas;
  scene.background = Sheet(canvas, "menu_scenery", kBackdropLayer);
  scene.stageContents = Sheet(canvas, "menus", kInterfaceLayer);
  scene.gameSceneUI = Sheet(canvas, "hud", kInterfaceLayer);
  scene.gameScene = root.AddChild("board");
  // The menus, the display and the board start hidden, and `Route` decides what is shown:
  // `OnStage` turns the menus on, while a direct game leaves them off. The background is not in
  // this list and stays active.
  for (const Ref<Node>& view : {scene.stageContents, scene.gameSceneUI, scene.gameScene}) view->SetActive(false);

  AddManagers(root);
  AddPopupSheets(canvas);
  AddBoard(*scene.gameScene);
  BuildHeadUpDisplay(*scene.gameSceneUI);
  BuildMenuScenery(*scene.background);
  BuildMenus(*scene.stageContents);
}

}  // namespace wc
