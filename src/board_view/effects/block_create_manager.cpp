/*
 * Sets up what the board's effects hang from, then hands out pooled copies by slot. Awake makes a
 * new praise sheet for each main scene, but the pools and the two static roots just once. The
 * static spawn calls rely on both, so they may run only after the first Awake. Copies are placed
 * below the effect root, and smoke is given its return time as it is spawned.
 */
#include "board_view/effects/block_create_manager.h"

#include "board_view/blocks/panel_script.h"
#include "board_view/effects/effect_templates.h"
#include "engine/scene/world.h"
#include "ui/kit/layers.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr Vec2 kComboPlace{0, 250};
constexpr Vec2 kPraisePlace{0, 40};

Node& MakeRoot(const char* name, Layer layer) {
  Node& root = World::Get().persistent().AddChild(name);
  root.layer = layer;
  return root;
}

void MakePools() {
  using enum OBJECTPOOL;
  ObjectPooler::Add(COMBO, "combo", BuildComboText, 4);
  ObjectPooler::Add(SCORE, "merge_score", BuildScoreText, 32);
  ObjectPooler::Add(SCORE2, "reward_text", BuildRewardText, 2);
  ObjectPooler::Add(BLACKSMOKE, "smoke", BuildSmoke, 16);
  ObjectPooler::Add(CHARACTER, "block", BuildBlockView, kMaxBoardCells);
  ObjectPooler::Add(CLEAR_MISSION, "flying_block", BuildFlyingBlock, 4);
  // FlyingIcon runs here and returns the template, while the Build functions are templates
  // themselves.
  ObjectPooler::Add(FRUIT_MISSION, "flying_fruit", FlyingIcon("icons/mission-fruit", 60), 4);
  ObjectPooler::Add(TILE_MISSION, "flying_tile", FlyingIcon("icons/mission-tile", 116), 8);
  ObjectPooler::Add(BUSH_MISSION, "flying_bush", FlyingIcon("icons/mission-bush", 116), 8);
  ObjectPooler::Add(LEAF_MISSION, "flying_leaf", FlyingIcon("icons/leaves", 116), 8);
  ObjectPooler::Add(GOLDBOXKEY, "flying_key", FlyingIcon("rewards/key", 84), 1);
  ObjectPooler::Add(BONUSSCORE, kBonusTextName, BuildBonusText, 16);
}

}  // namespace

void BlockCreate_Manager::Awake() {
  Node& sheet = MainScene().canvasUI->AddChild("praise");
  sheet.layer = kEffectLayer;
  comboPosition = sheet.AddChild("combo_place", kComboPlace);
  m_Prasing_Parent = sheet.AddChild("praise_place", kPraisePlace);
  m_Prasing_Parent->order = kPraiseOrder;

  // The roots outlive the scene, so a later load stops here. Going on would put new pools in the
  // filled slots and add a second pair of roots.
  if (m_Root) return;
  MakePools();
  m_EffectRoot = MakeRoot("Effect_root", kEffectLayer);
  m_Root = MakeRoot("Panel_root", kBlockLayer);
}

Node& BlockCreate_Manager::Spawn(OBJECTPOOL type, Vec2 position) {
  return ObjectPooler::Get(type)->Spawn(position, *m_EffectRoot);
}

Node& BlockCreate_Manager::SpawnText(OBJECTPOOL type, Vec2 position, std::string_view text) {
  Node& label = Spawn(type, position);
  label.Get<SetTmpText>()->SetText(text);
  return label;
}

void BlockCreate_Manager::SpawnSmoke(Vec2 position) {
  Node& smoke = Spawn(OBJECTPOOL::BLACKSMOKE, position);
  // The effect root is never scaled, so the copy takes the board's scale itself to match the size
  // of the blocks.
  smoke.scale = m_Root->scale;
  // One second outlasts the longest life in the smoke's template, 0.65 seconds.
  ObjectPooler::Get(OBJECTPOOL::BLACKSMOKE)->Despawn(smoke, 1);
}

void BlockCreate_Manager::ShowPraise(Praise praise) {
  m_Prasing_Parent->Instantiate("praise_banner", [praise](Node& root) { BuildPraise(root, praise); });
}

}  // namespace wc
