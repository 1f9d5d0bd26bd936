/*
 * Draws a pooled block view from the fields set on it. UpgradeBlock doubles the value,
 * UpdateCellType shows the layers that fit the type and marks, and for an animal SetupSprite and
 * ShowNumber place pictures and digits by the value's layout row. ChangeEmotionState swaps the
 * still face with the animated one. An upgraded animal also reports to the hub, and OnDespawn
 * clears the view for its next use.
 */
#include "board_view/blocks/panel_script.h"

#include <algorithm>
#include <span>

#include "board_view/blocks/block_art.h"
#include "board_view/blocks/cell_anim_script.h"
#include "board_view/blocks/sprite_manager.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "state/hub/data_manager.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr int kTimeBombWarning = 5;
constexpr Vec2 kNumberLift{0, 4};  // keeps the digits clear of the feet

const Pos_Corrention& RowOf(int value) { return Hub().m_Emotion_Corrention_List[ValueIndex(value)]; }
// Rows are in world units, while the parts hang under a node scaled by kWorldPerCanvas; the
// division cancels that scale.
Vec2 InArt(Vec2 rowPlace) { return rowPlace / kWorldPerCanvas; }

// Shows the layer of one kind, the first of them being `first`, and hides the others.
template <class Kind>
void ShowOnly(std::span<const Ref<Node>> layers, Kind kind, Kind first) {
  // A kind just after `first` gives 1 and shows the second layer. One before `first` gives a
  // negative index and hides them all, so the layers must follow the order of the enum.
  const int shown = static_cast<int>(kind) - static_cast<int>(first);
  for (int i = 0; i < std::ssize(layers); ++i) layers[i]->SetActive(i == shown);
}

bool IsSuperValue(int value) {
  if (IsClassicGame()) return Hub().isSuperCell[ValueIndex(value)];
  return IsStageGame() && Profile().currentTheme() == 1;
}

}  // namespace

void Panel_Script::Awake() {
  node().scale = Vec2(defaultScale);
  SetSpriteOrderFront();
  ChangeEmotionState(EMOTION_STATE::STATIC);
  ListenForExpressions();
}

void Panel_Script::SetActive(bool isActive) {
  // Noted only on the change from in use to parked, so parking twice does not overwrite it.
  // LateUpdate needs its own copy because m_BlockNum may be refilled for another block in the same
  // frame.
  if (active && !isActive && cellType == BlockType::Normal) departedValue_ = m_BlockNum;
  active = isActive;
  if (!active) StopTagged(this);
}

void Panel_Script::SetPos(int column, int row) {
  x = column;
  y = row;
  // Distinct for each cell as long as x stays below kMaxBoardSide.
  node().depth = y * kMaxBoardSide + x;   // lower rows stand in front
  // Row 0 has notes in columns 0 and 3, row 1 in columns 1 and 4, so they run in diagonals.
  tune->SetActive((x + 2 * y) % 3 == 0);  // equal animals sing together: notes over all would be a blizzard
}

void Panel_Script::UpgradeBlock() {
  m_BlockNum *= 2;
  // Looked up after the doubling, as the flag belongs to the new value, and before SetupSprite,
  // which picks the costume by it.
  isSuperCell = cellType == BlockType::Normal && IsSuperValue(m_BlockNum);
  UpdateCellType();
  if (cellType != BlockType::Normal) return;

  Data_Manager& hub = Hub();
  if (m_BlockNum == 1024) hub.isExistHighNum1024 = true;
  if (m_BlockNum == 256) hub.isExistHighNum256 = true;
  SetupSprite();
  ShowNumber();
  hub.BeatSoundAdd(m_BlockNum);
  hub.m_currentHighestNum = std::max(hub.m_currentHighestNum, m_BlockNum);
}

void Panel_Script::OnSpawn() {
  // ProceeMergeComplete measures the slide from here.
  spawnPlace_ = node().position;
  SetSpriteOrderFront();
  UpdateCellType();
}

void Panel_Script::StartAnimation(SOUND_SET soundSet) {
  if (cellType != BlockType::Normal) return;
  ChangeEmotionState(EMOTION_STATE::ANIMATION);
  AnimScript->AnimationStart(m_BlockNum, soundSet);
}

void Panel_Script::SetupSprite() {
  const Sprite_Manager& art = Sprite_Manager::Instance();
  const Pos_Corrention& row = RowOf(m_BlockNum);
  const int slot = ValueIndex(m_BlockNum);
  Hang(*FaceSprite, (isSuperCell ? art.Face_Hidden : art.Face)[slot], InArt(row.FacePos), kNeck);
  Hang(*BodySprite, (isSuperCell ? art.Body_Hidden : art.Body)[slot], InArt(row.BodyPos), kFeet);
  Hang(*openEyes, art.Eye_Normal[slot], InArt(row.EyePos), kNeck);
  // The animated face borrows the smiling eyes as its closed pair and, below, the surprised mouth
  // as its open one.
  Hang(*EyeSprite_Animation, art.Eye_Smile[slot], InArt(row.EyePos), kNeck);
  Hang(*shutMouth, art.Mouth_Normal[slot], InArt(row.MouthPos), kNeck);
  Hang(*MouthSprite_Animation, art.Mouth_Surprise[slot], InArt(row.MouthPos), kNeck);
  // A block redrawn after the game has ended keeps smiling.
  if (Hub().isGameOver) {
    SetStillFace(art.Eye_Smile[slot], art.Mouth_Smile[slot]);
  } else {
    SetStillFace(art.Eye_Normal[slot], art.Mouth_Normal[slot]);
  }
}

void Panel_Script::ShowNumber() {
  const Pos_Corrention& row = RowOf(m_BlockNum);
  const float scale = row.NumSize / kWorldPerCanvas;
  m_BlockNumText->SetNumber(m_BlockNum);
  // The node's scale below multiplies this back, so the type size on the canvas is NumberTypeSize,
  // whatever the row's NumSize.
  m_BlockNumText->style = {.size = NumberTypeSize(m_BlockNum) / scale, .color = row.color};
  m_BlockNumText->node().position = InArt(row.NumPos) + kNumberLift - kFeet;
  m_BlockNumText->node().scale = Vec2(scale);
}

void Panel_Script::SetStillFace(const Sprite& eyes, const Sprite& mouth) {
  const Pos_Corrention& row = RowOf(m_BlockNum);
  Hang(*EyeSprite, eyes, InArt(row.EyePos), kNeck);
  Hang(*MouthSprite, mouth, InArt(row.MouthPos), kNeck);
}

void Panel_Script::ChangeEmotionState(EMOTION_STATE state) {
  if (state == EMOTION_STATE::NONE) return;
  const bool isStill = state == EMOTION_STATE::STATIC;
  stillFace->SetActive(isStill);
  AnimScript->transformEye->SetActive(!isStill);
  AnimScript->transformMouth->SetActive(!isStill);
  // Hidden by alpha, since the node's active flag holds the choice of SetPos, which must survive a
  // change of face.
  tune->alpha = isStill ? 0 : 1;
}

void Panel_Script::UpdateCellType() {
  // Relies on the order of BlockType: whatever comes after Normal is drawn as an obstacle.
  const bool isAnimal = cellType <= BlockType::Normal;
  for (Node* part : {shadow.get(), head.get(), body.get(), &m_BlockNumText->node()}) part->SetActive(isAnimal);
  // Only switched off here; for an animal the choice made by SetPos stands.
  if (!isAnimal) tune->SetActive(false);
  ShowOnly(blockTypeObject, cellType, BlockType::Stone);
  ShowOnly(attr1TypeObject, attrType1, CellType1::Fruit);
  ShowOnly(attr2TypeObject, attrType2, CellType2::Vine);
  ShowOnly(attr3TypeObject, attrType3, CellType3::Leave1);
  goldBoxKeyMark->SetActive(goldBoxKey);

  const bool hasTimeBomb = attrType1 == CellType1::TimeBomb;
  timeBombCount = hasTimeBomb ? attrValue1 : -1;
  if (hasTimeBomb) UpdateTimeBomb();
}

void Panel_Script::UpdateTimeBomb() {
  // The bomb must stay the last of these layers. UpdateCellType has just switched it on, and a
  // count of 0 hides it again.
  Node& bomb = *attr1TypeObject.back();
  timeBombCountTxt->SetNumber(timeBombCount);
  bomb.SetActive(timeBombCount != 0);
  if (timeBombCount == 0) return;
  Animator& fuse = *bomb.Get<Animator>();
  fuse.SetTrigger(timeBombCount <= kTimeBombWarning ? "warnning" : "normal");
  fuse.Animate();  // one that is shown for the first time would otherwise miss a frame
}

void Panel_Script::SetSpriteOrderBack() {
  body->order = 5;
  FaceSprite->node().order = 6;
  head->order = 7;
  m_BlockNumText->node().order = 8;
}

void Panel_Script::SetSpriteOrderFront() {
  body->order = kBodyOrder;
  FaceSprite->node().order = kFaceOrder;
  head->order = kFeatureOrder;
  m_BlockNumText->node().order = kNumberOrder;
}

void Panel_Script::OnDespawn() {
  CancelTweens(node());
  StopAllSequences();
  node().pose = {};
  // Checked at once, because clearing departedValue_ below ends the watch that LateUpdate would
  // keep.
  CheckDeleteMusic(m_BlockNum);
  // Dropped without being run: a merge cut short by the despawn never reports completion.
  OnMergeComplete = nullptr;
  departedValue_ = 0;
  active = isSuperCell = goldBoxKey = isGameOverSequence = false;
  cellType = BlockType::Normal;
  attrType1 = CellType1::None;
  attrType2 = CellType2::None;
  attrType3 = CellType3::None;
}

}  // namespace wc
