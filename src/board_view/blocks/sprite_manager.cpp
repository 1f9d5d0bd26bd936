/*
 * Loads the pictures of every value slot into parallel tables while it is constructed, and makes
 * itself the instance that the rest of the view code reads. Obstacle slots get a body only.
 */
#include "board_view/blocks/sprite_manager.h"

#include <fmt/core.h>

#include "board/rules/block_value.h"

namespace wc {
namespace {

Ref<Sprite_Manager> latest;

}  // namespace

Sprite_Manager::Sprite_Manager() {
  // A newer manager takes over from the one before. Instance dereferences this without a test, so
  // one must have been built first.
  latest = *this;
  for (int slot = 0; slot < kValueSlotCount; ++slot) {
    if (!IsObstacleSlot(slot)) LoadAnimal(slot);
  }
  Body[kWoodSlot] = Body_Hidden[kWoodSlot] = "board/wood";
  Body[kStoneSlot] = Body_Hidden[kStoneSlot] = "board/stone";
}

Sprite_Manager& Sprite_Manager::Instance() { return *latest; }

void Sprite_Manager::LoadAnimal(int slot) {
  const int value = kSlotValues[slot];
  const auto part = [value](const char* name) { return Sprite(fmt::format("animals/{}/{}", value, name)); };
  const bool hasCostume = IsTargetValue(value);
  Face[slot] = part("face");
  // Values without a costume repeat the plain picture, so a super block can be drawn without a
  // special case.
  Face_Hidden[slot] = hasCostume ? part("face_super") : Face[slot];
  Body[slot] = part("body");
  Body_Hidden[slot] = hasCostume ? part("body_super") : Body[slot];
  Eye_Normal[slot] = part("eyes_normal");
  Eye_Smile[slot] = part("eyes_smile");
  Eye_Surprise[slot] = part("eyes_surprise");
  Mouth_Normal[slot] = part("mouth_normal");
  Mouth_Smile[slot] = part("mouth_smile");
  Mouth_Surprise[slot] = part("mouth_surprise");
}

}  // namespace wc
