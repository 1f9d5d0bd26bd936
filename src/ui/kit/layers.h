#pragma once

namespace wc {

// The values of `Node::layer`, from the back to the front.
enum Layer {
  kBackdropLayer,
  kBoardLayer,
  kBlockLayer,
  kInterfaceLayer,
  kEffectLayer,
  kPopupLayer,
  kPopupEffectLayer,
  kTutorialLayer,
  kToastLayer,
  kOverlayLayer,
};

}  // namespace wc
