/*
 * Builds the overlay's nodes and the animation that shuts and opens them. The animation finds its
 * nodes by path below the animated node, so the names given in BuildCurtain and Drape must match
 * those in CurtainTracks. The state names are shared too: UILoader takes "loading_idle" for shut
 * and "End" for open.
 */
#include "engine/draw/camera.h"
#include "ui/kit/kit.h"
#include "ui/start/screen_fit.h"
#include "ui/start/ui_loader.h"

namespace wc {
namespace {

constexpr float kFoldWidth = 90;
constexpr int kFoldsEachSide = 4;  // on the canvas; a wider window stretches them
constexpr float kSwagWidth = 180;
constexpr int kSwagsEachSide = 14;  // enough for a window of 32:9

// Gives the same four tracks for both directions by swapping the end values. With `shutAtStart`
// the valance goes from 0 up to 130, and without it from 130 down to 0.
std::vector<Track> CurtainTracks(bool shutAtStart, float seconds) {
  const auto track = [&](const char* path, Property property, float open, float shut, Ease ease) {
    return Track{path, property, {{0, shutAtStart ? shut : open}, {seconds, shutAtStart ? open : shut, ease}}};
  };
  return {track("drapes/left", Property::kScaleX, 0, 1, Ease::kInOutQuad),
          track("drapes/right", Property::kScaleX, 0, 1, Ease::kInOutQuad),
          track("valance", Property::kY, 130, 0, shutAtStart ? Ease::kInCubic : Ease::kOutCubic),
          track("logo", Property::kScale, 0, 1, shutAtStart ? Ease::kOutCubic : Ease::kInCubic)};
}

const AnimationLayer kOverlayAnimation{
    .states = {{.name = "loading", .length = 0.34f, .tracks = CurtainTracks(false, 0.34f), .next = "loading_idle"},
               {.name = "loading_idle"},
               {.name = "close", .length = 0.45f, .tracks = CurtainTracks(true, 0.45f), .next = "End"},
               {.name = "End"}},
    .transitions = {{.trigger = "idle", .to = "loading_idle"}},
};

// Stretches the drapes, which are laid out on the canvas, to the window's width.
class SpanWindow : public Component {
 public:
  void OnEnable() override { LateUpdate(); }
  // The visible width is turned into canvas units and divided by the canvas width, so a window
  // half as wide again as the canvas gives 1.5. This scales the parent of both drapes, which
  // leaves their own X scale to the animation.
  void LateUpdate() override { node().scale.x = Camera::Get().VisibleSize().x / kWorldPerCanvas / kCanvasSize.x; }
};

// A drape hangs from one side of the window, and is gathered by scaling it toward that side.
void Drape(Node& drapes, const char* name, float side) {
  Node& drape = drapes.AddChild(name, {side * kCanvasSize.x / 2, 0}).FillParent();
  for (int i = 0; i < kFoldsEachSide; ++i) {
    // Fold centres step inward from the side: for the left drape at 45, 135, 225 and 315 to the
    // right of its edge. With both vertical anchors apart and a height of 0, a fold is as tall as
    // its drape.
    Node& fold = Picture(drape, "curtain/fold", {-side * (i + 0.5f) * kFoldWidth, 0}, {kFoldWidth, 0}).node();
    fold.anchorMin.y = 0;
    fold.anchorMax.y = 1;
  }
}

}  // namespace

void BuildCurtain(Node& root) {
  root.layer = kOverlayLayer;
  root.Add<CanvasScaleFix>();
  Dimmer(root, 0);
  Node& drapes = root.AddChild("drapes").FillParent();
  drapes.Add<SpanWindow>();
  Drape(drapes, "left", -1);
  Drape(drapes, "right", 1);
  Node& valance = root.AddChild("valance").AnchorTo({0.5f, 1});
  // The valance is outside SpanWindow, so it is made long instead of stretched: centres from -2430
  // to 2430 cover 2520 units to either side.
  for (int i = -kSwagsEachSide; i < kSwagsEachSide; ++i)
    Picture(valance, "curtain/valance", {(i + 0.5f) * kSwagWidth, 0});
  Picture(root, "logo/logo", {0, 30});
}

void BuildOverlay(Node& root) {
  auto& loader = root.Add<UILoader>();
  // The loader sits on `root`, above the node that it hides and shows.
  Node& uiroot = root.AddChild("uiroot");
  BuildCurtain(uiroot);
  loader.uiroot = uiroot;
  loader.animator = uiroot.Add<Animator>(kOverlayAnimation);
  uiroot.SetActive(false);
}

}  // namespace wc
