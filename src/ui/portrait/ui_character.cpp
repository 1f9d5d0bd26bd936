/*
 * Draws one block from the fields that the caller has set. `SetCharacter` reads them, turns on the
 * overlays, and shows either one obstacle picture or the animal, whose art and places `ShowAnimal`
 * takes from tables by the value's slot. Set the fields before calling it, since changing them
 * later draws nothing.
 */
#include "ui/portrait/ui_character.h"

#include "board_view/blocks/block_art.h"
#include "board_view/blocks/sprite_manager.h"
#include "engine/device.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "state/hub/data_manager.h"
#include "ui/kit/buttons.h"

namespace wc {

int UICharacter::returnBlockNum(int num) { return ValueIndex(num); }

void UICharacter::Start() {
  // With neither a value nor `randomStart` the drawing is left to the caller. A `defaultNum` of 0
  // or more wins over the random choice.
  if (!randomStart && defaultNum < 0) return;
  cellType = BlockType::Normal;
  // Random values are powers of two; the lowest exponent, 1, gives 2.
  SetCharacter(defaultNum >= 0 ? defaultNum : 1 << Device::Get().sparkle.Range(1, 16), false);
}

void UICharacter::SetOnClick(std::function<void()> OnClick) {
  Button& button = node().Get<Button>() ? *node().Get<Button>() : MakePressable(node());
  // Tested before the move below, after which `OnClick` has no dependable content.
  button.SetEnabled(OnClick != nullptr);
  button.onClick = std::move(OnClick);
}

void UICharacter::SetCharacter(int num, bool isSmile) {
  ShowAttributes();
  const bool isAnimal = cellType == BlockType::Normal;
  // Stone gives 0, so the obstacle types must follow it in the enum in the order of `blockType`.
  // An index outside 0 to 5 hides all six pictures.
  const int obstacle = static_cast<int>(cellType) - static_cast<int>(BlockType::Stone);
  for (int i = 0; i < std::ssize(blockType); ++i) blockType[i]->SetActive(i == obstacle);
  m_HeadRoot->SetActive(isAnimal);
  m_Body->SetEnabled(isAnimal);
  m_CharacterNum->SetEnabled(isAnimal && isShowNumber && !IsObstacleSlot(returnBlockNum(num)));
  if (isAnimal) ShowAnimal(num, isSmile);
}

void UICharacter::ShowAttributes() {
  const std::array badges{typeFruit, typeBomb, typeReverse, typeTimeBomb};
  const std::array leaves{typeLeaf1, typeLeaf2, typeLeaf3, typeLeaf4};
  // The enum counts from None at 0, so value 1 takes the first badge; the leaves below work alike.
  if (attrType1 != CellType1::None) badges[static_cast<int>(attrType1) - 1]->SetActive(true);
  if (attrType2 == CellType2::Vine) typeStop->SetActive(true);
  if (attrType3 != CellType3::None) leaves[static_cast<int>(attrType3) - 1]->SetActive(true);
}

void UICharacter::ShowAnimal(int num, bool isSmile) {
  const Sprite_Manager& art = Sprite_Manager::Instance();
  const int slot = returnBlockNum(num);
  const bool isSuper = Hub().isSuperCell[slot];
  const Pos_Corrention& row = Hub().m_NGUI_Emotion_Corrention_List[slot];
  // Places are measured from the lifted centre. Seen from there the root, which holds the body,
  // lies at `-kPortraitLift`, and the head, which `Portrait` puts at `kNeck + kPortraitLift`, lies
  // at `kNeck`.
  Hang(*m_Body, (isSuper ? art.Body_Hidden : art.Body)[slot], row.BodyPos - kPortraitLift, -kPortraitLift);
  Hang(*m_Face, (isSuper ? art.Face_Hidden : art.Face)[slot], row.FacePos - kPortraitLift, kNeck);
  Hang(*m_EyeSprite, (isSmile ? art.Eye_Smile : art.Eye_Normal)[slot], row.EyePos - kPortraitLift, kNeck);
  Hang(*m_MouthSprite, (isSmile ? art.Mouth_Smile : art.Mouth_Normal)[slot], row.MouthPos - kPortraitLift, kNeck);

  m_CharacterNum->SetNumber(num);
  m_CharacterNum->style = {.size = NumberTypeSize(num), .color = row.color};
  // The number hangs from the root, not the head, and takes its place from the table unlifted.
  m_CharacterNum->node().position = row.NumPos;
  m_CharacterNum->node().scale = Vec2(row.NumSize);
}

}  // namespace wc
