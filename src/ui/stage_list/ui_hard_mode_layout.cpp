/*
 * Builds the card that leads to the next theme and wires it to `UIHardMode`. The component and its
 * animator sit on the root, while the tracks move only the child named "theme", so the twinkles
 * stay in place when the card shrinks or slides away. The card is laid out once from the profile's
 * current theme; `ChangeMode` reloads the scene, which builds it anew.
 */
#include "engine/draw/particles.h"
#include "state/hub/data_manager.h"
#include "ui/kit/kit.h"
#include "ui/stage_list/theme.h"
#include "ui/stage_list/ui_hard_mode.h"

namespace wc {
namespace {

// "press" and "hide" name no next state, so the card stays small or gone until another trigger.
// "in" keeps it at nothing for 0.2 s, grows it by 0.6 s and passes to "open" by itself. "go" fades
// only from 0.3 s on, when the slide is well under way.
const AnimationLayer kSwitchAnimation{
    .states = {
        {.name = "open"},
        {.name = "press", .length = 0.06f, .tracks = {{"theme", Property::kScale, {{0, 1}, {0.06f, 0.95f}}}}},
        {.name = "hide", .tracks = {{"theme", Property::kScale, {{0, 0}}}}},
        {.name = "in",
         .length = 0.6f,
         .tracks = {{"theme", Property::kScale, {{0.2f, 0}, {0.6f, 1, Ease::kOutBack}}}},
         .next = "open"},
        {.name = "go",
         .length = 0.45f,
         .tracks = {{"theme", Property::kX, {{0, 0}, {0.45f, 520, Ease::kInBack}}},
                    {"theme", Property::kAlpha, {{0.3f, 1}, {0.45f, 0}}}}},
    }};

// The area, 520 by 210, is larger than the card's 424 by 144, so that twinkles also show around
// its edges.
const ParticleEffect kTwinkles{.loop = true,
                               .emitters = {{
                                   .sprites = {"effects/twinkle"},
                                   .colors = {kWhite, kGold},
                                   .rate = 6,
                                   .life = {0.7f, 1},
                                   .area = {520, 210},
                                   .scale = {0.35f, 0.6f},
                                   .startSize = 0.2f,
                                   .fadeIn = 0.2f,
                                   .spin = {-60, 60},
                               }}};

// Shown on the next theme's picture until that theme opens, which can happen while the list is on screen.
class ThemePadlock : public Component {
 public:
  explicit ThemePadlock(int theme) : theme_(theme) {}
  // Asked at every update, because `UIHardMode::SetOpen` changes the profile without telling the
  // padlock.
  void Update() override { node().SetActive(!IsThemeOpen(theme_)); }

 private:
  int theme_;
};

// The three themes in their order, the current one large.
void AddEmblems(Node& card, int current) {
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const bool isCurrent = theme == current;
    // Places the emblems at -54, 0 and 54, which is centred for three themes only. At a height of
    // 80 on a card that reaches 72 above its centre, they sit across its upper edge.
    Picture(card, fmt::format("themes/emblem-{}", LookOfTheme(theme).scenery), {(theme - 1) * 54.f, 80},
            Vec2(isCurrent ? 56 : 38));
  }
}

void AddNextTheme(Node& card, int next) {
  const ThemeLook& look = LookOfTheme(next);
  Node& vignette = Picture(card, fmt::format("themes/{}", look.scenery), {-104, 2}, {176, 96}).node();
  // A child of the picture, so its place is measured from the picture's centre: {68, -26} is near
  // the lower right corner of 176 by 96.
  Picture(vignette, "icons/lock", {68, -26}, {56, 56}).node().Add<ThemePadlock>(next);
  Label(card, "THEME_NEXT", StyleOn(Hue::kBlue, 22), {68, 24}, {150, 32});
  Label(card, look.titleKey, StyleOn(Hue::kBlue, 36), {68, -12}, {150, 52});
  Picture(card, "icons/arrow-right", {172, 2}, {50, 50}).node().Add<Animator>(kPulse);
}

}  // namespace

// The handlers below keep a reference to the component on `root`, which is an ancestor of the card
// that holds them.
void BuildThemeSwitch(Node& root) {
  auto& themes = root.Add<UIHardMode>();
  Hub().m_hardMode = themes;
  themes.btnAnimator = root.Add<Animator>(kSwitchAnimation);

  // Added before the card, so that the card covers the twinkles in the middle.
  themes.particle = root.AddChild("twinkles", {0, -12});
  themes.particle->Add<ParticleSystem>(kTwinkles);
  // Off until `Visible(true)` turns it on.
  themes.particle->SetActive(false);

  Node& card = Picture(root, "kit/button-blue", {0, -16}, {424, 144}).node();
  // The switch's tracks find the card by this name.
  card.name = "theme";
  AddNextTheme(card, (Profile().currentTheme() + 1) % kThemeCount);
  AddEmblems(card, Profile().currentTheme());
  auto& zone = card.Add<TapZone>();
  zone.onDown = [&themes] { themes.btnAnimator->SetTrigger("press"); };
  zone.onUp = [&themes] { themes.btnAnimator->SetTrigger("open"); };
  zone.onClick = [&themes] {
    Hub().Play_SFX(SFX::BUTTON_SOUND);
    // A second click while the scene is loading still sounds, but `ChangeMode` returns at once.
    themes.ChangeMode();
  };
}

}  // namespace wc
