/*
 * Shows toasts that replace one another. A new toast signals the older ones, which slide up and
 * fade out while it waits unseen; then it plays its animation, stays for the length of that state
 * and fades away itself. The signal `onNoti` is all that links them.
 */
#include "ui/messages/noti_msg.h"

#include <algorithm>

#include "engine/scene/signal.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

// Used for the slide, the fade and the newcomer's wait alike, so that the new toast appears just
// as the old ones are gone.
constexpr float kLeavingSeconds = 0.2f;

Signal<> onNoti;

// `Show` takes the toast's life from this length: 2 seconds, then 0.2 of fading if it stacks.
const AnimationLayer kToastAnimation{.states = {{
                                         .name = "show",
                                         .length = 2,
                                         .tracks = {{"", Property::kScale, {{0, 0.7f}, {0.25f, 1, Ease::kOutBack}}},
                                                    {"", Property::kAlpha, {{0, 0}, {0.12f, 1}}}},
                                     }}};

bool IsStackingToast(const Node& node) {
  const NotiMsg* toast = node.Get<NotiMsg>();
  return toast && toast->IsMultiple && node.IsShown();
}

}  // namespace

void NotiMsg::OnEnable() {
  if (!IsMultiple) return;
  const Node* parent = node().parent();
  isWaiting_ = parent && std::ranges::any_of(parent->children(), [&](const auto& other) {
                 return other.get() != &node() && IsStackingToast(*other);
               });
  // Emitting before connecting keeps the toast from giving way to itself.
  onNoti.Emit();
  onNoti.Connect(*this, [this] { GiveWay(); });
}

void NotiMsg::OnDisable() { onNoti.Disconnect(*this); }

// While the older toasts make way it stays out of sight, so that it writes over none of them.
Sequence NotiMsg::Show() {
  if (isLeaving_) co_return;  // sent away before its first frame
  if (isWaiting_) {
    node().alpha = 0;
    co_await Seconds(kLeavingSeconds);
    node().alpha = 1;
    // Begins the state anew after the wait, so that the entrance is seen and the full length
    // awaited below counts from here.
    animator->Play(animator->State().name);
  }
  co_await Seconds(animator->State().length);
  IsMultiple ? FadeAway() : node().Destroy();
}

void NotiMsg::GiveWay() {
  ++notiCnt_;
  moveTween_.Cancel();
  // The target is reckoned from the starting height, not from where an unfinished slide has got
  // to. With a start of -60 and a height of 96, the first newer toast sends it to 36 and the
  // second to 132.
  moveTween_ = TweenPosition(node(), {0, startPosY + node().size.y * notiCnt_}, kLeavingSeconds).With(Ease::kOutQuad);
  isLeaving_ = true;
  // Ends the wait in `Show`, which would otherwise go on to start a fade of its own. If `Show` has
  // not begun yet, `isLeaving_` makes it return at once.
  StopSequence("Show");
  FadeAway();
}

void NotiMsg::FadeAway() {
  fadeTween_.Cancel();
  fadeTween_ = TweenAlpha(node(), 0, kLeavingSeconds).Then([this] { node().Destroy(); });
}

void BuildToast(Node& root) {
  auto& toast = root.Add<NotiMsg>();
  root.size = {600, 96};
  root.position.y = toast.startPosY = -60;
  root.Add<Image>("kit/toast");
  toast.textMsg = Label(root, kBodyStyle.Colored(kWhite), {0, 2}, {540, 76});
  toast.animator = root.Add<Animator>(kToastAnimation);
}

}  // namespace wc
