#pragma once

#include <functional>

#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"

namespace wc {

// A switch that shows one of two faces.
class Toggle : public PointerTarget {
 public:
  Ref<Node> onFace;
  Ref<Node> offFace;
  // Called after the player has flipped it.
  std::function<void(bool isOn)> onChange;

  bool IsOn() const { return onFace->IsActive(); }
  void SetOn(bool isOn) {
    onFace->SetActive(isOn);
    offFace->SetActive(!isOn);
  }

  bool TakesTaps() const override { return true; }
  void OnPointerClick() override {
    SetOn(!IsOn());
    if (onChange) onChange(IsOn());
  }
};

}  // namespace wc
