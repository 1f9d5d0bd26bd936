/*
 * Builds the parts that a tutorial page is put together from: the owl with its speech bubble, the
 * hands that act out a tap or a swipe, and the two illustrations. The functions hang nodes below
 * the page or hole they are given and leave the movement to looping animations, which reach those
 * nodes by name. Only the swiping hand has logic of its own, as its direction may not be known
 * until the page is shown.
 */
#include "ui/tutorial/guide.h"

#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr int kGorilla = 16;  // too dark for a number in ink
constexpr int kOwl = 64;
constexpr Vec2 kBubbleSize{516, 190};
constexpr float kReach = 120;  // of a swipe, to either side of the middle

// The hand comes in from the lower right and lands at 0.35 s. The ring becomes visible at that
// same moment and spreads while it fades, so it reads as the effect of the touch; these times have
// to move together.
const AnimationLayer kTap{
    .states = {{.name = "tap",
                .length = 1.1f,
                .tracks = {{"hand", Property::kX, {{0, 22}, {0.35f, 0, Ease::kInQuad}, {0.55f, 0}, {1.1f, 22}}},
                           {"hand", Property::kY, {{0, -26}, {0.35f, 0, Ease::kInQuad}, {0.55f, 0}, {1.1f, -26}}},
                           {"hand", Property::kScale, {{0.25f, 1}, {0.4f, 0.88f}, {0.7f, 1}}},
                           {"ring", Property::kScale, {{0.35f, 0.1f}, {0.95f, 1, Ease::kOutCubic}}},
                           {"ring", Property::kAlpha, {{0, 0}, {0.35f, 1, Ease::kStep}, {0.95f, 0}}}},
                .loop = true}}};

// Rightward; its node is turned for the other directions.
const AnimationLayer kSwipe{
    .states = {{.name = "swipe",
                .length = 1.5f,
                .tracks = {{"finger", Property::kX, {{0.35f, -kReach}, {1, kReach, Ease::kInOutQuad}}},
                           {"finger", Property::kScale, {{0, 1.2f}, {0.3f, 1}, {1.1f, 1}, {1.4f, 1.2f}}},
                           {"finger", Property::kAlpha, {{0, 0}, {0.15f, 1}, {1.2f, 1}, {1.45f, 0}}},
                           {"swipe-arrow", Property::kX, {{0.35f, -12}, {1, 12}, {1.5f, -12}}}},
                .loop = true}}};

// Turns the swipe, and keeps the hand upright.
class SwipeHint : public Component {
 public:
  std::function<TutorialEnum()> direction;
  Ref<Node> hand;

  void OnEnable() override {
    using enum TutorialEnum;
    // Called without a check, so `direction` must be set before the node is first shown. It is
    // asked again on each showing, after OpenTutorial has settled the page's kind.
    const TutorialEnum way = direction();
    node().rotation = way == TOUCH_LEFT ? 180 : way == TOUCH_UP ? 90 : way == TOUCH_DOWN ? -90 : 0;
    // The hand hangs below the turned node, so the opposite angle cancels it: for an upward swipe,
    // 90 and -90 leave the hand upright while its path runs up.
    hand->rotation = -node().rotation;
  }
};

Node& AddCard(Node& page) {
  Node& card = Picture(page, "kit/card", {0, -10}, {640, 300}).node();
  card.Add<Animator>(kPopIn);
  return card;
}

void AddNumbered(Node& card, int value, float x) {
  const TextStyle style = value == kGorilla ? kAmountStyle.Colored(kWhite) : kAmountStyle;
  Label(Singer(card, value, {.position = {x, 12}}), style, {0, -80}).SetNumber(value);
}

}  // namespace

Text& AddGuide(Node& page, float y, bool invitesTap) {
  Node& guide = page.AddChild("guide", {0, y});
  Picture(guide, "kit/glow", {-272, 0}, {260, 260}).color = kCream.WithAlpha(0.5f);
  Singer(guide, kOwl, {.position = {-272, 10}, .isSuper = true});

  // The node's origin is where the bubble's left edge lies, so the pop-in grows from there. The
  // bubble is centred 258 further right and spans -172 to 344 on the page.
  Node& speech = guide.AddChild("speech", {-172, 0});  // it springs from the tail
  speech.Add<Animator>(kPopIn);
  Node& bubble = Picture(speech, "kit/bubble", {kBubbleSize.x / 2, 0}, kBubbleSize).node();
  Picture(speech, "kit/bubble-tail").node().rotation = -90;
  // The badge marks pages that go on at a tap anywhere; on swipe and zone pages it would promise
  // something that a tap does not do.
  if (invitesTap) {
    Node& badge = Picture(bubble, "kit/badge-green", {218, -88}, {64, 36}).node();
    Picture(badge, "icons/next", {0, 1}, {32, 32});
    badge.Add<Animator>(kFloat);
  }
  // The margin leaves 468 by 156 for the text. The caller fills it in, and story pages change it
  // again with each line.
  return Label(bubble, kBodyStyle, {0, 3}, kBubbleSize - Vec2{48, 34});
}

void AddTappingHand(Node& hole) {
  // Both hands are named "hint" because the page's entrance fades in "hole/hint".
  Node& hint = hole.AddChild("hint", {8, -10});
  Picture(hint, "kit/ring");
  Picture(hint, "rewards/hand");
  hint.Add<Animator>(kTap);
}

void AddSwipingHand(Node& hole, std::function<TutorialEnum()> direction) {
  Node& hint = hole.AddChild("hint");
  Picture(hint, "rewards/swipe-arrow");
  auto& swipe = hint.Add<SwipeHint>();
  swipe.direction = std::move(direction);
  // The hand gets a parent of its own: the animation moves and scales "finger", while SwipeHint
  // turns the picture inside it.
  swipe.hand = Picture(hint.AddChild("finger"), "rewards/hand").node();
  hint.Add<Animator>(kSwipe);
}

void IllustrateMerge(Node& page) {
  Node& card = AddCard(page);
  AddNumbered(card, 2, -222);
  Picture(card, "icons/plus", {-116, 0}, {52, 52});
  AddNumbered(card, 2, -10);
  Picture(card, "icons/arrow-right", {102, 0});
  AddNumbered(card, 4, 218);
}

void IllustrateChorus(Node& page) {
  Node& card = AddCard(page);
  constexpr const char* kNotes[]{"effects/note-gold", "effects/note-pink", "effects/note-mint"};
  for (int seat = 0; seat < 4; ++seat) {
    const float x = -225 + 150.f * seat;
    // Seats 0 to 3 carry 2, 4, 8 and 16 at x -225, -75, 75 and 225. The three note pictures
    // repeat, so the last seat has the first one again.
    AddNumbered(card, 2 << seat, x);
    Picture(card, kNotes[seat % std::size(kNotes)], {x + 58, 108}).node().Add<Animator>(kFloat);
  }
}

}  // namespace wc
