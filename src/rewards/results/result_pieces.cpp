#include "rewards/results/result_pieces.h"

#include "engine/draw/particles.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"

namespace wc {
namespace {

constexpr Vec2 kSpotlight{0, 310};

const std::vector<std::string> kConfettiShapes{"effects/confetti-strip", "effects/confetti-curl",
                                               "effects/confetti-triangle"};
const std::vector<Color> kConfettiColors{kGold, Rgb(0xff7396), Rgb(0x5ff0dc), Rgb(0xb88cff), Rgb(0x8fe94e)};

const ParticleEffect kConfettiBurst{.duration = 3,
                                    .emitters = {{.sprites = kConfettiShapes,
                                                  .colors = kConfettiColors,
                                                  .burst = 70,
                                                  .life = {1.8f, 2.8f},
                                                  .area = {300, 40},
                                                  .direction = {-10, 190},
                                                  .speed = {350, 1100},
                                                  .drag = 2.2f,
                                                  .gravity = 260,
                                                  .scale = {0.9f, 1.4f},
                                                  .rotation = {0, 360},
                                                  .spin = {-400, 400}}}};

const ParticleEffect kConfettiFall{.loop = true,
                                   .emitters = {{.sprites = kConfettiShapes,
                                                 .colors = kConfettiColors,
                                                 .rate = 11,
                                                 .life = {4, 7},
                                                 .offset = {0, 200},
                                                 .area = {900, 500},
                                                 .direction = {255, 285},
                                                 .speed = {70, 150},
                                                 .scale = {0.8f, 1.2f},
                                                 .fadeIn = 0.06f,
                                                 .fadeOut = 0.2f,
                                                 .rotation = {0, 360},
                                                 .spin = {-160, 160}},
                                                {.sprites = {"effects/note-gold", "effects/note-mint"},
                                                 .rate = 1.3f,
                                                 .life = {2, 2.6f},
                                                 .offset = {0, 60},
                                                 .area = {620, 40},
                                                 .direction = {75, 105},
                                                 .speed = {50, 70},
                                                 .scale = {0.9f, 1.2f},
                                                 .startSize = 0.3f,
                                                 .fadeIn = 0.1f,
                                                 .rotation = {-15, 15}}}};

Node& Well(Node& body, const char* name, float y, float height) {
  Node& well = Picture(body, "kit/well", {0, y}, {464, height}).node();
  well.name = name;
  return well;
}

}  // namespace

Node& ResultStage(Node& root) {
  Node& body = PopupShell(root);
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
  title.node().parent()->scale = Vec2(1.18f);
}

Node& Confetti(Node& body) {
  Node& confetti = body.AddChild("confetti", kSpotlight);
  confetti.Add<ParticleSystem>(kConfettiBurst);
  confetti.Add<ParticleSystem>(kConfettiFall);
  return confetti;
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
  Label(well, kAmountStyle.Sized(40), {126, 1}).Set("+");
  Text& gold = Label(well, kAmountStyle.Sized(40).Aligned(Align::kLeft), {180, 1}, {84, 0});
  gold.node().name = "earned";
  return gold;
}

Node& NewBestTag(Node& body, Vec2 position) {
  Text& text = Pill(body, Hue::kRed, position, {156, 42});
  text.SetPhrase("RESULT_NEW_BEST");
  Node& tag = *text.node().parent();
  tag.name = "new_best";
  tag.rotation = -9;
  tag.Add<Animator>(kPopIn);
  return tag;
}

}  // namespace wc
