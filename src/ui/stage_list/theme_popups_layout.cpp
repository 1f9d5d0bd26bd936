/*
 * Builds the three kinds of theme popup. The open and lock notices share `ThemeNotice`, which lays
 * out the frame, text and accept button and hands back the panel for the caller's picture. The
 * unlock popup has no buttons: one timeline, `kUnlockAnimation`, moves its nodes by their names,
 * and its "key" and "burst" events start the key, the sound and the confetti. A node's name and
 * the path in its track must therefore change together.
 */
#include "board_view/effects/animation_end.h"
#include "music/effects/sfx_player.h"
#include "ui/kit/kit.h"
#include "ui/messages/basic_popup.h"
#include "ui/popups/popup_close.h"
#include "ui/popups/popup_frame.h"
#include "ui/stage_list/hardmode_unlock.h"
#include "ui/stage_list/theme.h"
#include "ui/stage_list/theme_popups.h"
#include "ui/stage_list/ui_hard_mode.h"

namespace wc {
namespace {

// The instant at which everything turns: the rattle ends, the lock swells and fades, the light
// grows and the "burst" event fires. They all use this constant so that they stay in step.
constexpr float kBurst = 1.7f;
constexpr float kFadeOut = 3.5f;
constexpr float kUnlockSeconds = 3.8f;

// Swings the lock to alternate sides, 2 wider each time: swing 1 at 0.98 s reaches 2, swing 2 at
// 1.06 s reaches -4 and swing 9 at 1.62 s reaches 18. A tenth swing would fall at 1.7 s, on top of
// the closing key that brings the lock upright at `kBurst`.
Track Rattle() {
  Track track{"body/lock", Property::kRotation, {{0.9f, 0}}};
  for (int swing = 1; swing < 10; ++swing)
    track.keys.push_back({0.9f + swing * 0.08f, swing * (swing % 2 ? 2.f : -2.f)});
  track.keys.push_back({kBurst, 0});
  return track;
}

// The "key" event comes at 0.8 s, just before the rattle starts at 0.9 s. The lock and the shaded
// picture are gone by 1.9 s, the news grows from 1.85 s to 2.2 s, and the whole popup fades
// between 3.5 s and 3.8 s, before "End" takes over.
const AnimationLayer kUnlockAnimation{
    .states = {
        {.name = "unlock",
         .length = kUnlockSeconds,
         .tracks = {{"", Property::kAlpha, {{0, 0}, {0.2f, 1}, {kFadeOut, 1}, {kUnlockSeconds, 0}}},
                    {"body",
                     Property::kScale,
                     {{0, 0.6f}, {0.4f, 1, Ease::kOutBack}, {kBurst, 1}, {1.85f, 1.3f}, {2.2f, 1.2f, Ease::kOutBack}}},
                    Rattle(),
                    {"body/lock", Property::kScale, {{0.9f, 1}, {kBurst, 1.25f}, {1.95f, 2.4f, Ease::kOutQuad}}},
                    {"body/lock", Property::kAlpha, {{kBurst, 1}, {1.9f, 0}}},
                    {"body/shaded", Property::kAlpha, {{kBurst, 1}, {1.9f, 0}}},
                    {"body/light", Property::kScale, {{kBurst, 0}, {2.1f, 1, Ease::kOutCubic}}},
                    {"body/news", Property::kScale, {{1.85f, 0}, {2.2f, 1, Ease::kOutBack}}}},
         .next = "End",
         .events = {{0.8f, "key"}, {kBurst, "burst"}}},
        {.name = "End"},
    }};

Image& Vignette(Node& parent, int theme, Vec2 position) {
  return Picture(parent, fmt::format("themes/{}", LookOfTheme(theme).scenery), position);
}

// The name is what the "body/shaded" track looks for. A picture added to the result becomes its
// child and is placed from its centre.
Node& ShadedVignette(Node& parent, int theme, Vec2 position) {
  Image& vignette = Vignette(parent, theme, position);
  vignette.color = Rgb(0x847aa6);
  vignette.node().name = "shaded";
  return vignette.node();
}

// It bursts when it is shown.
Node& HiddenConfetti(Node& parent, Vec2 position) {
  Node& confetti = Confetti(parent);
  confetti.position = position;
  confetti.SetActive(false);
  return confetti;
}

// The keyhole and the key are both children of the lock, so their positions are measured from it
// and they follow its rattle. The key begins to the lower right, at {180, -150}, with the keyhole
// at {26, -46}.
HardmodeUnlock& AddKey(Node& lock) {
  auto& unlock = lock.Add<HardmodeUnlock>();
  unlock.target = lock.AddChild("keyhole", {26, -46});
  unlock.car = Picture(lock, "rewards/key", {180, -150}, Vec2(96)).node();
  unlock.car->scale = Vec2(1.5f);
  return unlock;
}

// `behind` is passed on to the frame, for what should lie behind its panel. The root ends up with
// the `BasicPopup`, which the callers can fetch again to wire more buttons.
Node& ThemeNotice(Node& root, int theme, const char* textKey, const char* acceptKey,
                  std::function<void(Node& body)> behind = {}) {
  auto& popup = root.Add<BasicPopup>();
  Node& panel = PopupFrame(
      root,
      {.title = LookOfTheme(theme).titleKey, .height = 600, .hasCloseButton = false, .behind = std::move(behind)});
  // Looked up only after `PopupFrame` has run, as nothing else here adds a `PopupClose`.
  popup.popupCloser = root.Get<PopupClose>();
  Label(panel, textKey, kBodyStyle.Sized(32), {0, -124}, {480, 170});
  popup.btnAccept = TextButton(panel, "ok", acceptKey, {.position = {0, -290}, .size = {320, 104}}).node();
  return panel;
}

void BuildOpenPopup(Node& root, int theme, const char* textKey) {
  Node* confetti = nullptr;
  // Writes to a local through a reference, so the frame must call it while it is being built and
  // not keep it for later.
  const auto cheer = [&confetti](Node& body) { confetti = &HiddenConfetti(body, {0, 280}); };
  Node& panel = ThemeNotice(root, theme, textKey, "THEME_OPEN_ACCEPT", cheer);
  Vignette(panel, theme, {0, 98});
  // The frame was built without a close button of its own, so this X is wired as the popup's "no".
  root.Get<BasicPopup>()->btnNo = IconButton(panel, "no", "icons/close", {276, 286}, {}, Hue::kRed, 76).node();

  auto& opened = root.Add<PopupOpenEvent>();
  opened.animator = root.Get<Animator>();
  // Captured by value: the pointer has been filled in by now, and the local itself is gone when
  // the event fires.
  opened.openEvent = [confetti] { confetti->SetActive(true); };
}

// The lock is a child of the shaded picture and wiggles alone, while the picture stays still.
void BuildLockPopup(Node& root, int theme, const char* textKey) {
  Node& vignette = ShadedVignette(ThemeNotice(root, theme, textKey, "COMMON_OK"), theme, {0, 98});
  Picture(vignette, "rewards/lock").node().Add<Animator>(kWiggle);
}

}  // namespace

// The hard theme's texts are the ones with SAVANNA in their keys.
void BuildHardOpenPopup(Node& root) { BuildOpenPopup(root, kHardTheme, "THEME_SAVANNA_EARNED"); }
void BuildJungleOpenPopup(Node& root) { BuildOpenPopup(root, kJungleTheme, "THEME_JUNGLE_EARNED"); }
void BuildHardLockPopup(Node& root) { BuildLockPopup(root, kHardTheme, "THEME_SAVANNA_LOCKED"); }
void BuildJungleLockPopup(Node& root) { BuildLockPopup(root, kJungleTheme, "THEME_JUNGLE_LOCKED"); }

void BuildUnlockPopup(Node& root) {
  // Must agree with the order in `UIHardMode::SetOpen`, which runs only after this popup has
  // played. With both themes earned, the hard one is shown here and the hard one is then opened.
  const int theme = UIHardMode::CheckHardMode() ? kHardTheme : kJungleTheme;
  Dimmer(root.FillParent(), 0.9f);
  Node& body = root.AddChild("body", {0, 40});
  Rays(body.AddChild("light"), {0, 0}, 820);
  Node& confetti = HiddenConfetti(body, {0, 0});  // it bursts from behind the picture that the lock opens
  // The bright picture lies exactly under the shaded one, so fading the shaded one out from 1.7 s
  // to 1.9 s seems to light the scene up.
  Vignette(body, theme, {0, 0});
  ShadedVignette(body, theme, {0, 0});
  HardmodeUnlock& key = AddKey(Picture(body, "rewards/lock").node());

  Node& news = body.AddChild("news");
  Ribbon(news, {0, 168}, 340, LookOfTheme(theme).ribbon).SetPhrase(LookOfTheme(theme).titleKey);
  Label(news, "THEME_UNLOCKED", kOutlinedStyle.Sized(54).Colored(kGold), {0, -176}, {540, 76});
  Label(news, "THEME_UNLOCKED_HINT", kOutlinedStyle.Sized(26).Wrapped(), {0, -262}, {500, 90});

  auto& animator = root.Add<Animator>(kUnlockAnimation);
  // The handlers hold references to nodes and components beneath this same root, so they must not
  // be called once the popup is gone.
  animator.On("key", [&key] { key.Action(); });
  // The sound player is added in the capture, so it is created once, while the popup is built, and
  // not when the burst comes.
  animator.On("burst", [&confetti, &sound = root.Add<SFXPlayerAnimator>()] {
    sound.Play(SFX::RANDOMBOX_OPEN);
    confetti.SetActive(true);
  });
  // `UIHardMode::PlayUnlock` fetches this component from the root to set what happens at the end.
  root.Add<AnimEndDeactive>();
}

}  // namespace wc
