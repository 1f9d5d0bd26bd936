/*
 * Builds the moves warning, a ribbon that enters from x 500, rests in the middle and leaves to
 * -500 when its animator is sent to "action".
 */
#include "ui/hud/stage/ui_stage_info.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

const AnimationLayer kCrossing{
    .states = {{.name = "End", .tracks = {{"banner", Property::kAlpha, {{0, 0}}}}},
               {.name = "action",
                .length = 1.5f,
                .tracks = {{"banner",
                            Property::kX,
                            {{0, 500}, {0.3f, 0, Ease::kOutBack}, {1.2f, 0}, {1.5f, -500, Ease::kInBack}}},
                           {"banner", Property::kAlpha, {{0, 0}, {0.1f, 1}, {1.38f, 1}, {1.5f, 0}}}},
                .next = "End"}}};

}  // namespace

void BuildMovesWarning(Node& root) {
  root.layer = kEffectLayer;
  // The tracks find this node by its name. They move x only, so the height stays at 332.
  Node& banner = root.AddChild("banner", {0, 332});
  Ribbon(banner, {0, 0}, 460).SetPhrase("HUD_FIVE_MOVES");
  root.Add<Animator>(kCrossing);
}

}  // namespace wc
