#pragma once

#include <array>

#include "board_view/blocks/value_index.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace wc {

// The animals' pictures by value index. Wood and stone have a body only.
class Sprite_Manager : public Component {
 public:
  using Table = std::array<Sprite, kValueSlotCount>;

  Sprite_Manager();

  // That of the loaded main scene, from the start of its building.
  static Sprite_Manager& Instance();

  // The hidden pictures are those of a super block.
  Table Face, Face_Hidden, Body, Body_Hidden;
  Table Eye_Normal, Eye_Smile, Eye_Surprise;
  Table Mouth_Normal, Mouth_Smile, Mouth_Surprise;

  const Sprite& Get_Face(int value) const { return Face[ValueIndex(value)]; }
  const Sprite& Get_Face_Hidden(int value) const { return Face_Hidden[ValueIndex(value)]; }
  const Sprite& Get_Body(int value) const { return Body[ValueIndex(value)]; }
  const Sprite& Get_Body_Hidden(int value) const { return Body_Hidden[ValueIndex(value)]; }
  const Sprite& Get_Eye_Normal(int value) const { return Eye_Normal[ValueIndex(value)]; }
  const Sprite& Get_Eye_Smile(int value) const { return Eye_Smile[ValueIndex(value)]; }
  const Sprite& Get_Eye_Surprise(int value) const { return Eye_Surprise[ValueIndex(value)]; }
  const Sprite& Get_Mouth_Normal(int value) const { return Mouth_Normal[ValueIndex(value)]; }
  const Sprite& Get_Mouth_Smile(int value) const { return Mouth_Smile[ValueIndex(value)]; }
  const Sprite& Get_Mouth_Surprise(int value) const { return Mouth_Surprise[ValueIndex(value)]; }

 private:
  void LoadAnimal(int slot);
};

}  // namespace wc
