/*
 * Builds the shared furniture of a result: the lit stage, the ribboned panel, the wells for score
 * and gold, and the new-best tag. `ResultStage` has to run first, since it makes the body that the
 * other functions add to. The wells give back bare number labels and the tag its node, so the
 * layouts can store them and the popup can fill or show them later.
 */
#include "rewards/results/result_pieces.h"

#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

constexpr Vec2 kSpotlight{0, 310};

Node& Well(Node& body, const char* name, float y, float height) {
  Node& well = Picture(body, "kit/well", {0, y}, {464, height}).node();
  well.name = name;
  return well;
}

}  // namespace

Node& ResultStage(Node& root) {
  Node& body = PopupShell(root);
  // Recolours a node that `PopupShell` has to have made under this very name, as the result of
  // `Find` is used without a test.
  root.Find("dimmer")->Get<ColorFill>()->color = Rgb(0x33266a).WithAlpha(0.93f);
  Picture(body, "kit/glow", kSpotlight, {1500, 1500}).color = Rgb(0xc2409a).WithAlpha(0.75f);
  Rays(body, kSpotlight, 1700, Rgb(0xffd9b0).WithAlpha(0.3f));
  return body;
}

void ResultPanel(Node& body, std::string titleKey) {
  Picture(body, "kit/panel", {0, -100}, {556, 716});
  Text& title = Ribbon(body, {0, 258}, 440);
  title.SetPhrase(std::move(titleKey));
  title.style = StyleOn(Hue::kRed, 50);
  // The scale goes on the title's parent, so ribbon and text grow together.
  title.node().parent()->scale = Vec2(1.18f);
}

Text& ScoreWell(Node& body, float y) {
  Node& well = Well(body, "score_well", y, 130);
  Label(well, "HUD_SCORE", kCaptionStyle, {0, 37}, {220, 32});
  Text& score = Label(well, kAmountStyle.Sized(76), {0, -16}, {420, 0});
  score.node().name = "score";
  score.node().Add<Animator>(kBump);
  return score;
}

Text& GoldWell(Node& body, float y) {
  Node& well = Well(body, "gold_well", y, 76);
  Label(well, "RESULT_GOLD", kCaptionStyle.Sized(31).Aligned(Align::kLeft), {-134, 0}, {140, 44});
  Picture(well, "icons/gold", {76, 0}, {62, 62});
  // The plus sign has a label of its own, so the caller can set `earned` to a plain number.
  Label(well, kAmountStyle.Sized(40), {126, 1}).Set("+");
  Text& gold = Label(well, kAmountStyle.Sized(40).Aligned(Align::kLeft), {180, 1}, {84, 0});
  gold.node().name = "earned";
  return gold;
}

Node& NewBestTag(Node& body, Vec2 position) {
  Text& text = Pill(body, Hue::kRed, position, {156, 42});
  text.SetPhrase("RESULT_NEW_BEST");
  // The tilt, the animator and the later showing and hiding belong to the pill around the text,
  // not to the text.
  Node& tag = *text.node().parent();
  tag.name = "new_best";
  tag.rotation = -9;
  tag.Add<Animator>(kPopIn);
  return tag;
}

}  // namespace wc
