#include "ui/kit/rows.h"

#include "engine/draw/camera.h"

namespace wc {
namespace {

constexpr float kShareOfExtraHeight = 0.25f;

// Tied to the point `anchorY` of the sheet's height, so that it stands at `y` on a plain canvas.
Node& Row(Node& sheet, std::string name, float y, float anchorY) {
  return sheet.AddChild(std::move(name), {0, y - (anchorY - 0.5f) * kCanvasSize.y}).AnchorTo({0.5f, anchorY});
}

}  // namespace

Node& TopRow(Node& sheet, std::string name, float y) {
  return Row(sheet, std::move(name), y, 0.5f + kShareOfExtraHeight);
}

Node& BottomRow(Node& sheet, std::string name, float y) {
  return Row(sheet, std::move(name), y, 0.5f - kShareOfExtraHeight);
}

Node& PinToTop(Node& child, float height) {
  child.position.y -= height / 2;
  return child.AnchorTo({child.anchorMin.x, 1});
}

Node& PinToBottom(Node& child, float height) {
  child.position.y += height / 2;
  return child.AnchorTo({child.anchorMin.x, 0});
}

Node& StretchWith(Node& child, float height) {
  child.size.y -= height;
  child.anchorMin.y = 0;
  child.anchorMax.y = 1;
  return child;
}

}  // namespace wc
