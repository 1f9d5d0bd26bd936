#pragma once

#include <array>
#include <functional>

#include "board/rules/board_types.h"
#include "engine/scene/node.h"
#include "music/sound_set.h"

namespace wc {

class Animator;
class Cell_Anim_Script;
class Image;
class Sprite;
class Text;

enum class EMOTION_STATE { NONE, STATIC, ANIMATION };

// The view of one occupied cell: an animal or an obstacle, with the marks that sit on it. It decides nothing.
// To show a block: `SetActive(true)`, `SetPos`, set its fields with half its value in `m_BlockNum`, then
// `UpgradeBlock`, `OnSpawn` and `StartAnimation`.
class Panel_Script : public Component {
 public:
  // ---- What it shows

  int m_BlockNum = 0;
  BlockType cellType = BlockType::Normal;
  CellType1 attrType1 = CellType1::None;
  CellType2 attrType2 = CellType2::None;
  CellType3 attrType3 = CellType3::None;
  bool goldBoxKey = false;
  int attrValue1 = 0;      // a time bomb's turns left
  int timeBombCount = -1;  // as shown; -1 without a time bomb
  bool isSuperCell = false;
  int x = 0;
  int y = 0;
  float defaultScale = 1;
  bool active = false;                    // in use on the board
  std::function<void()> OnMergeComplete;  // see `ProceeMergeComplete`

  // ---- Set by the template

  Ref<Animator> rootAnimator;  // takes "idle", "create" and "shake", and rests in "End"
  Ref<Cell_Anim_Script> AnimScript;
  Ref<Text> m_BlockNumText, timeBombCountTxt;
  Ref<Node> shadow, body, head, stillFace, tune, goldBoxKeyMark;
  Ref<Image> FaceSprite, BodySprite, EyeSprite, MouthSprite;
  // The animated face shows one of each pair.
  Ref<Image> EyeSprite_Animation, openEyes, MouthSprite_Animation, shutMouth;
  std::array<Ref<Node>, 6> blockTypeObject;
  std::array<Ref<Node>, 4> attr1TypeObject;
  std::array<Ref<Node>, 1> attr2TypeObject;
  std::array<Ref<Node>, 4> attr3TypeObject;

  // ---- Drawing (panel_script.cpp)

  // Parking ends its merge or creation. Once no block of the value it showed is counted, that layer of the music stops.
  void SetActive(bool isActive);
  void SetPos(int column, int row);
  // Doubles the value and draws it; an animal counts itself into the music and the game's highest value.
  void UpgradeBlock();
  void OnSpawn();
  void StartAnimation(SOUND_SET soundSet);
  // For the two blocks that slide into one merge.
  void SetSpriteOrderBack();
  void SetSpriteOrderFront();
  // Shows `timeBombCount`.
  void UpdateTimeBomb();

  // ---- Sound (panel_sound.cpp)

  void PlayNotMoveSFX() const;
  void PlayLeaderSFX() const;

  // ---- Appearing (panel_appearance.cpp)

  // Both keep it hidden for `speed` seconds. A merge then pops, and completes when that has played.
  void Merge(int highNumber, float speed);
  void Create(float speed);
  // Runs `OnMergeComplete` once and clears it. A block that has slid and stays squashes as it lands.
  void ProceeMergeComplete();

  // ---- The end bonus (panel_end_bonus.cpp)

  // Startles it, sends its points flying to the score, and leaves it smiling. Stone and wood only shake.
  void AddGameOverScore();
  int EndBonus() const;

  void Awake() override;
  void LateUpdate() override;
  void OnDespawn() override;

 private:
  void UpdateCellType();
  void SetupSprite();
  void ShowNumber();
  void ChangeEmotionState(EMOTION_STATE state);
  void SetStillFace(const Sprite& eyes, const Sprite& mouth);
  void ShowSmile();
  void ShowMouth(bool isOpen);
  void ListenForExpressions();
  // True when the value's layer of the music was left without a block, and is stopped.
  static bool CheckDeleteMusic(int value);

  Sequence CheckMergeAnimation(int highNumber, float speed);
  Sequence CreateAnim(float speed);
  Sequence CannotMove();
  Sequence CannotMoveAnimation();
  Sequence GameOverScoreAnimation();

  bool isGameOverSequence = false;
  Vec2 spawnPlace_{0, 0};
  int departedValue_ = 0;  // of the animal it showed when it was parked, until the music has let go of it
};

// The templates of the pools of block views: for the board, and for the copies that fly to the goal.
void BuildBlockView(Node& root);
void BuildFlyingBlock(Node& root);

}  // namespace wc
