#include "ui/messages/noti_msg.h"

#include "engine/scene/signal.h"
#include "ui/kit/kit.h"

namespace wc {
namespace {

constexpr float kLeavingSeconds = 0.2f;

Signal<> onNoti;

const AnimationLayer kToastAnimation{.states = {{
                                         .name = "show",
                                         .length = 2,
                                         .tracks = {{"", Property::kScale, {{0, 0.7f}, {0.25f, 1, Ease::kOutBack}}},
                                                    {"", Property::kAlpha, {{0, 0}, {0.12f, 1}}}},
                                     }}};

}  // namespace

void NotiMsg::OnEnable() {
  if (!IsMultiple) return;
  onNoti.Emit();
  onNoti.Connect(*this, [this] { GiveWay(); });
}

void NotiMsg::OnDisable() { onNoti.Disconnect(*this); }

Sequence NotiMsg::Show() {
  if (notiCnt_ > 0) co_return;  // pushed aside before its first frame
  co_await Seconds(animator->State().length);
  IsMultiple ? FadeAway() : node().Destroy();
}

void NotiMsg::GiveWay() {
  ++notiCnt_;
  StopSequence("Show");
  moveTween_.Cancel();
  moveTween_ = TweenPosition(node(), {0, startPosY + node().size.y * notiCnt_}, kLeavingSeconds).With(Ease::kOutQuad);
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
