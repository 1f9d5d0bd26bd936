/*
 * Lays out the card of one animal, with the portrait on its podium at the top, the description in
 * the middle and the costume's progress at the bottom. It stores the parts in `AnimalPopup` but
 * leaves them without an animal, so `SetCharacter` has to follow.
 */
#include "engine/draw/particles.h"
#include "rewards/statistics/animal_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_frame.h"
#include "ui/portrait/ui_character.h"

namespace wc {
namespace {

constexpr float kCardHeight = 900;

// Keeps two or three notes in the air: 1.6 a second, each living about 1.7 s.
const ParticleEffect kHumming{.loop = true,
                              .emitters = {{.sprites = {"effects/note-gold", "effects/note-pink", "effects/note-mint"},
                                            .rate = 1.6f,
                                            .life = {1.5f, 1.9f},
                                            .radius = 150,
                                            .direction = {-10, 190},
                                            .speed = {25, 45},
                                            .startSize = 0.3f,
                                            .fadeIn = 0.1f,
                                            .rotation = {-15, 15}}}};

// Built from back to front: rays, podium, notes, and then the singer before them.
UICharacter& AddSoloist(Node& panel) {
  Node& stage = panel.AddChild("stage", {0, 200});
  Rays(stage, {0, 0}, 470);
  Picture(stage, "menu/podium", {0, -128}).node().scale = Vec2(0.66f);
  stage.AddChild("notes").Add<ParticleSystem>(kHumming);
  UICharacter& soloist = Portrait(stage, {0, 6}, 1.5f);
  soloist.m_HeadRoot->Add<Animator>(kSway);
  return soloist;
}

void AddCostume(Node& panel, AnimalPopup& popup) {
  Node& well = Picture(panel, "kit/well", {0, -338}, {520, 128}).node();
  well.name = "costume";
  // An empty node at the left end of the well. `SetCharacter` puts the picture there once it knows
  // the animal.
  popup.costumeSpot = well.AddChild("spot", {-196, 4});
  popup.costumeCaption = Label(well, kCaptionStyle.Sized(28), {54, 26}, {360, 40});
  popup.costumeGauge = Gauge::AddTo(well, {54, -22}, {360, 38}, "kit/gauge-fill-green");
}

}  // namespace

void BuildAnimalPopup(Node& root) {
  auto& popup = root.Add<AnimalPopup>();
  Node& panel = PopupFrame(root, {.height = kCardHeight, .width = 610});
  popup.character = AddSoloist(panel);
  // Sits on the panel's upper edge: with a height of 900 it is at 446, so it follows when
  // `kCardHeight` changes.
  popup.title = Ribbon(panel, {0, kCardHeight / 2 - 4}, 440, "kit/ribbon-violet");
  popup.description = Label(panel, kBodyStyle, {0, -146}, {520, 232});
  AddCostume(panel, popup);
}

}  // namespace wc
