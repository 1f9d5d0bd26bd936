/*
 * Builds the node tree of the ending and wires it to EndingPopup. Later nodes are drawn over
 * earlier ones: the stage, then the curtain, then the dragon and the words, so the dragon stays in
 * sight while the curtain is shut. The animations find nodes by path, such as "stage/singer_2" or
 * "curtain/left", so the names given here must agree with the tracks in kEndingShow.
 */
#include "engine/widgets/fill_screen.h"
#include "rewards/ending/ending_popup.h"
#include "rewards/ending/ending_show.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_helper.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

constexpr Vec2 kDragonPlace{0, 270};
constexpr int kFrontRowCount = 7;

void AddLights(Node& stage) {
  Node& night = stage.AddChild("night");
  night.Add<FillScreen>();
  night.Add<ColorFill>(Rgb(0x261a58));
  Node& light = stage.AddChild("light", kDragonPlace);
  Picture(light, "kit/glow", {0, 0}, {1500, 1500}).color = Rgb(0xc2409a).WithAlpha(0.8f);
  Rays(light, {0, 0}, 1500, Rgb(0xffd9b0).WithAlpha(0.34f));
  for (const float side : {-1.f, 1.f}) {
    // The left lamp stands at -380, tilted by 20 and mirrored by its negative x scale; the right
    // one stands at 380, tilted by -20.
    Node& lamp = stage.AddChild("lamp", {side * 380, 700});
    lamp.rotation = side * -20;
    lamp.scale = {side * 4.4f, 4.4f};
    Image& beam = Picture(lamp, "ending/beam");
    beam.color = side < 0 ? Rgb(0x8ff5ff) : Rgb(0xffe9a0);
    beam.additive = true;
    beam.node().Add<Animator>(kBeamSweep);
  }
}

// The small animals stand in front, and the great ones on the step behind them.
void AddSinger(Node& stage, int index) {
  const bool isInFront = index < kFrontRowCount;
  // Indices 0 to 6 give -3 to 3, and 7 to 12 give -2.5 to 2.5, so both rows are centred.
  const float across = isInFront ? index - 3 : index - kFrontRowCount - 2.5f;  // from the middle of its row
  const float scale = isInFront ? 0.64f : 0.72f;
  // The front row is curved: its middle stands at -262, and its ends, 3 places out, at -262 + 9 *
  // 2.6 = -238.6.
  const Vec2 feet = isInFront ? Vec2{across * 90, -262 + across * across * 2.6f} : Vec2{across * 103, -102};
  const int value = kChorus[index];
  Node& place = stage.AddChild(ChorusPlaceName(value), feet);
  // The portrait is raised above its place, whose origin stays at the feet, so the animations grow
  // and squash the singer from the ground.
  Singer(place, value, {.position = {0, 104 * scale}, .scale = scale, .isSuper = value <= 4096});
}

void AddChorus(Node& stage) {
  Picture(stage, "ending/stage", {0, -220});
  // The back row goes in first, so that the front row covers it.
  for (int index = kFrontRowCount; index < std::ssize(kChorus); ++index) AddSinger(stage, index);
  for (int index = 0; index < kFrontRowCount; ++index) AddSinger(stage, index);
}

// Each half hangs from its side of the window, and gathers there.
void AddCurtain(Node& root) {
  Node& curtain = root.AddChild("curtain");
  curtain.Add<FillScreen>();
  for (const float edge : {0.f, 1.f}) {
    Node& half = curtain.AddChild(edge == 0 ? "left" : "right");
    half.anchorMin = {edge / 2, 0};
    half.anchorMax = {edge / 2 + 0.5f, 1};
    // With the pivot on the outer side, scaling the width down draws the half back to its edge of
    // the window instead of to its own middle.
    half.pivot = {edge, 0.5f};
    half.size = {2, 8};  // no light between the halves
    half.Add<Image>("ending/curtain").fit = Image::Fit::kStretch;
  }
  Node& valance = curtain.AddChild("valance", {0, 4}).AnchorTo({0.5f, 1});
  for (int swag = -7; swag <= 7; ++swag) Picture(valance, "ending/swag", {swag * 240.f, 0});
}

void AddDragon(Node& root, EndingPopup& popup) {
  Node& flyer = root.AddChild("dragon");
  Node& halo = flyer.AddChild("halo");
  Picture(halo, "kit/glow", {0, 0}, Vec2(420)).color = Rgb(0xffe9a0).WithAlpha(0.8f);
  halo.Add<ParticleSystem>(kDragonTrail);
  UICharacter& dragon = Portrait(flyer);
  // The idle motions sit on the portrait and its head, since Flight sets the position and scale of
  // the flyer itself.
  dragon.node().Add<Animator>(kFloat);
  dragon.m_HeadRoot->Add<Animator>(kSway);
  // Hidden until Flight has put it on its cell.
  flyer.SetActive(false);
  popup.cellEli = dragon;
  popup.flyer = flyer;
}

void AddWords(Node& root, EndingPopup& popup) {
  Node& words = root.AddChild("words");
  Text& title = Ribbon(words, {0, 512}, 560);
  title.SetPhrase("ENDING_TITLE");
  title.style = StyleOn(Hue::kRed, 44);
  Label(words, "ENDING_DESC", kOutlinedStyle.Wrapped(), {0, -428}, {590, 132}).node().name = "story";
  TextButton(words, "bow", "ENDING_CLOSE", {{0, -556}, {380, 108}, Hue::kGold}, [&popup] { popup.Close(); });
}

}  // namespace

void BuildEndingPopup(Node& root) {
  auto& popup = root.FillParent().Add<EndingPopup>();
  root.Add<PopupHelper>().soundEffect = false;
  Dimmer(root);
  Node& stage = root.AddChild("stage");
  AddLights(stage);
  Node& fireworks = stage.AddChild("fireworks");
  fireworks.Add<ParticleSystem>(kFireworks);
  fireworks.SetActive(false);
  Node& confetti = Confetti(stage);  // behind the chorus
  confetti.SetActive(false);
  AddChorus(stage);
  AddCurtain(root);
  popup.Destination = root.AddChild("destination", kDragonPlace);
  AddDragon(root, popup);
  AddWords(root, popup);

  popup.animator = root.Add<Animator>(kEndingShow);
  popup.animator->On("reveal", [&popup] { popup.StrikeUp(); });
  popup.animator->On("entrance", [] { Hub().Play_SFX(SFX::STACK_STAR); });
  // Both were switched off when they were built, so they begin with the title and not behind the
  // shut curtain.
  popup.animator->On("title", [&fireworks, &confetti] {
    Hub().Play_SFX(SFX::RANDOMBOX_OPEN);
    fireworks.SetActive(true);
    confetti.SetActive(true);
  });
}

}  // namespace wc
