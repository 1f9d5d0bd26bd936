#pragma once

#include <array>
#include <functional>

#include "board/rules/board_types.h"
#include "engine/scene/node.h"

namespace wc {

class Image;
class Text;

// One block drawn in the interface, standing still. Its template is `Portrait`.
class UICharacter : public Component {
 public:
  // What the next drawing shows. The attributes' overlays are turned on, never off.
  BlockType cellType = BlockType::Normal;
  CellType1 attrType1 = CellType1::None;
  CellType2 attrType2 = CellType2::None;
  CellType3 attrType3 = CellType3::None;
  bool isShowNumber = true;

  // What it draws by itself in its first frame: a value, or any.
  int defaultNum = -1;
  bool randomStart = false;

  // Set by the template.
  Ref<Text> m_CharacterNum;
  Ref<Image> m_EyeSprite, m_MouthSprite, m_Face, m_Body;
  Ref<Node> m_HeadRoot;  // turns about the neck
  std::array<Ref<Node>, 6> blockType;
  Ref<Node> typeFruit, typeBomb, typeReverse, typeTimeBomb;
  Ref<Node> typeStop;  // the vine
  Ref<Node> typeLeaf1, typeLeaf2, typeLeaf3, typeLeaf4;

  // The row of a value in the tables of art and layout.
  static int returnBlockNum(int num);
  // In its costume when the value is a super block.
  void SetCharacter(int num, bool isSmile);
  void SetActive(bool flag) { node().SetActive(flag); }
  // Without a handler, presses go to what lies beneath.
  void SetOnClick(std::function<void()> OnClick);

  void Start() override;

 private:
  void ShowAttributes();
  void ShowAnimal(int num, bool isSmile);
};

// How far a portrait's pictures are drawn above its centre.
inline constexpr Vec2 kPortraitLift{0, 9};

// Adds a child "portrait", 150 by 200 around `position` before `scale`.
UICharacter& Portrait(Node& parent, Vec2 position = {0, 0}, float scale = 1);

}  // namespace wc
