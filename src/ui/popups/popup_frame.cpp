/*
 * Builds the node tree that popups share and the animation that plays on it. `PopupFrame` lets
 * `PopupShell` make the dimmer, body, animator and closing components, then puts host, panel,
 * ribbon and close button on the body. The back key and the close button both go through the
 * root's `PopupHelper::closeEvent`, so replacing that one function with `OnPopupBack` redirects
 * both.
 */
#include "ui/popups/popup_frame.h"

#include "engine/draw/camera.h"

#include "ui/kit/buttons.h"
#include "ui/kit/pieces.h"
#include "ui/kit/rows.h"
#include "ui/kit/singer.h"
#include "ui/main_scene/gold_counter.h"

namespace wc {

// Each key is a time and a value. The last closing keys fall at 0.16, the state's length, so "End"
// follows just as the tracks finish.
const AnimationLayer kPopupAnimation{
    .states = {{.name = "open",
                .length = 0.28f,
                .tracks = {{"dimmer", Property::kAlpha, {{0, 0}, {0.18f, 1}}},
                           {"body", Property::kAlpha, {{0, 0}, {0.08f, 1}}},
                           {"body", Property::kScale, {{0, 0.8f}, {0.28f, 1, Ease::kOutBack}}}},
                .next = "End"},
               {.name = "close",
                .length = 0.16f,
                .tracks = {{"dimmer", Property::kAlpha, {{0, 1}, {0.16f, 0}}},
                           {"body", Property::kAlpha, {{0.07f, 1}, {0.16f, 0}}},
                           {"body", Property::kScale, {{0, 1}, {0.16f, 0.8f, Ease::kInBack}}}},
                .next = "End"},
               {.name = "End"}},
    .transitions = {{.trigger = "idle", .to = "End", .from = "open"}},
};

Node& PopupShell(Node& root, const AnimationLayer& animation) {
  root.FillParent();
  Dimmer(root);
  Node& body = root.AddChild("body").FillParent();
  auto& closer = root.Add<PopupClose>();
  closer.animator = root.Add<Animator>(animation);
  root.Add<PopupHelper>().closeEvent = [&closer] { closer.Close(); };
  return body;
}

Node& PopupFrame(Node& root, const FrameLook& look, const AnimationLayer& animation) {
  Node& body = PopupShell(root, animation);
  // What stands on the body beside the panel's top edge goes along with it.
  const auto byTopEdge = [&look](Node& node) -> Node& {
    // The body fills the canvas, so what stands on it is pinned against the canvas height, not the
    // panel's.
    return look.growsOnTallWindow ? PinToTop(node, kCanvasSize.y) : node;
  };
  // Positions count from the middle: a panel 640 high has its top edge at 320.
  const float top = look.height / 2;
  // With that height the host stands at 380, or at 432 when a ribbon needs room. It is added
  // before the panel, as `behind` is, so that the panel covers its lower part.
  if (look.host) {
    byTopEdge(Singer(body, look.host,
                     {.position = {0, top + (look.title.empty() ? 60 : 112)}, .scale = 1.25f, .isSuper = true}));
  }
  if (look.behind) look.behind(body);
  Node& panel = Picture(body, "kit/panel", {0, 0}, {look.width, look.height}).node();
  if (look.growsOnTallWindow) StretchWith(panel, kCanvasSize.y);
  if (!look.title.empty()) {
    // The default width of 580 gives a ribbon of 410; from a width of 630 up it stays at 460.
    Text& title = Ribbon(panel, {0, top - 4}, std::min(look.width - 170, 460.f));
    title.SetPhrase(look.title);
    // The ribbon is the panel's child, hence the panel's own height here.
    PinToTop(*title.node().parent(), look.height);
  }
  if (look.hasCloseButton) {
    // Looks `closeEvent` up at each press instead of copying it, so a handler set later by
    // `OnPopupBack` serves the button too.
    const auto back = [&root] { root.Get<PopupHelper>()->closeEvent(); };
    byTopEdge(IconButton(body, "close", "icons/close", {look.width / 2 - 14, top - 14}, back, Hue::kRed, 76).node());
  }
  return panel;
}

CoinUpdate& PopupGoldCounter(Node& body) { return GoldCounter(TopRow(body, "gold", 578), {-222, 0}); }

void OnPopupBack(Node& root, std::function<void()> close) { root.Get<PopupHelper>()->closeEvent = std::move(close); }

}  // namespace wc
