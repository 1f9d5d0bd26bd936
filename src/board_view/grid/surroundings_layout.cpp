/*
 * Builds the scene behind the cells and hands its images to the button manager, which gives them
 * their pictures and colours. The scenery is three pieces wide and is rescaled to the window,
 * while the board's frame hangs on the UI canvas. `Buttons()`, `Hub()` and `MainScene().canvasUI`
 * must be usable before `BuildBoardGrid` runs.
 */
#include <glm/common.hpp>

#include "board_view/grid/bg_panel_manager.h"
#include "engine/draw/camera.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/layers.h"
#include "ui/kit/pieces.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr Vec2 kFramePlace{0, -22};
constexpr Vec2 kFrameSize{588, 788};
// Around a 4 by 4 board at its own size.
constexpr Vec2 kBackdropSize{552, 730};
// Stands out 8 units beyond the backdrop at each side, and 10 above and below.
constexpr Vec2 kRimSize{568, 750};

constexpr Vec2 kPieceSize{760, 1280};
// 2280 by 1280: the hard and jungle pictures span the width of all three pieces.
constexpr Vec2 kScenerySize{3 * kPieceSize.x, kPieceSize.y};

// Scales the scenery so that it covers a window of any shape.
class SceneryFit : public Component {
 public:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const Vec2 needed = Camera::Get().VisibleSize() / kScenerySize;
    // The larger ratio covers both directions and lets the other overflow: a visible 2736 by 1280
    // needs 1.2 and 1, so the scale is 1.2.
    node().scale = Vec2(glm::max(needed.x, needed.y));
  }
};

Image& SceneryPiece(Node& scenery, std::string name, float x, Vec2 size) {
  Node& piece = scenery.AddChild(std::move(name), {x, 0}, size);
  if (x != 0) piece.scale.x = -1;  // mirrored, it continues the middle piece
  auto& image = piece.Add<Image>();
  image.fit = Image::Fit::kStretch;
  return image;
}

void AddScenery(Node& scenery) {
  scenery.layer = kBackdropLayer;
  scenery.Add<SceneryFit>();
  Buttons().m_BG_Left = SceneryPiece(scenery, "left", -kPieceSize.x, kPieceSize);
  Buttons().m_BG_Right = SceneryPiece(scenery, "right", kPieceSize.x, kPieceSize);
  Buttons().m_BG_Center = SceneryPiece(scenery, "centre", 0, kPieceSize);
  Buttons().m_BG_Hard = SceneryPiece(scenery, "hard", 0, kScenerySize);
  Buttons().m_BG_Jungle = SceneryPiece(scenery, "jungle", 0, kScenerySize);
}

Image& BoardBackdrop(Node& gameScene, const char* sprite, Vec2 size) {
  Image& image = Picture(gameScene, sprite, {0, 0}, size);
  // The sizes are in canvas units, while the scene is measured in world units.
  image.node().scale = Vec2(kWorldPerCanvas);
  return image;
}

}  // namespace

void BuildBoardGrid(Node& gameScene) {
  AddScenery(gameScene.AddChild("scenery"));
  Buttons().m_BG2 = BoardBackdrop(gameScene, "board/backdrop-rim", kRimSize);
  Buttons().m_BG1 = BoardBackdrop(gameScene, "board/backdrop", kBackdropSize);
  Buttons().m_BG1->node().name = "board_backdrop";

  auto& grid = gameScene.Add<BGPanel_Manager>();
  grid.m_BGRoot = gameScene.AddChild("grid");
  grid.m_BoardCenter = MainScene().canvasUI->AddChild("board_frame", kFramePlace, kFrameSize);
  Hub().m_BGPanel_Manager = grid;
}

}  // namespace wc
