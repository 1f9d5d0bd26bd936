/*
 * Brings a block into sight after a merge or creation and turns animator events into expressions.
 * Both sequences hide the view at zero scale, wait, restore it and finish in ProceeMergeComplete,
 * which hands over to a waiting callback or plays the landing. They are tagged with the view, so
 * parking it through SetActive stops them.
 */
#include <glm/common.hpp>

#include "board_view/blocks/panel_script.h"
#include "board_view/blocks/sprite_manager.h"
#include "board_view/effects/particle_manager.h"
#include "engine/motion/animator.h"
#include "state/hub/data_manager.h"

namespace wc {

void Panel_Script::Merge(int highNumber, float speed) { StartTagged(CheckMergeAnimation(highNumber, speed), this); }

void Panel_Script::Create(float speed) { StartTagged(CreateAnim(speed), this); }

Sequence Panel_Script::CheckMergeAnimation(int highNumber, float speed) {
  node().scale = Vec2(0);
  co_await Seconds(speed);
  node().scale = Vec2(defaultScale);

  const bool isHighest = m_BlockNum == highNumber;
  rootAnimator->SetTrigger(isHighest ? "highnum" : "merge");
  Hub().m_Particle_Manager->PlayEffect(isHighest ? PARTICLEEFFECT::HIGHNUMBG : PARTICLEEFFECT::MERGE,
                                       node().WorldPosition());
  if (isHighest) PlayLeaderSFX();

  // The animator rests in "End", so a test made at once could find the old rest and complete the
  // merge before its pop.
  co_await NextFrame();  // the animator has taken the trigger
  co_await Until([this] { return rootAnimator->IsIn("End"); });
  ProceeMergeComplete();
}

Sequence Panel_Script::CreateAnim(float speed) {
  node().scale = Vec2(0);
  co_await Seconds(speed);
  node().scale = Vec2(defaultScale);
  ProceeMergeComplete();
}

void Panel_Script::ProceeMergeComplete() {
  // The member is emptied before the call, so a callback may set a new one without losing it.
  if (OnMergeComplete) return std::exchange(OnMergeComplete, nullptr)();
  if (!active) return;
  // Taking the new place as the start makes a second call without a move measure zero. A slide
  // from (0, 0) to (2, 0) gives (2, 0) and lands across.
  const Vec2 way = glm::abs(node().position - std::exchange(spawnPlace_, node().position));
  if (way.x + way.y > 0.5f) rootAnimator->SetTrigger(way.x > way.y ? "land_across" : "land_upright");
}

void Panel_Script::ShowSmile() {
  const Sprite_Manager& art = Sprite_Manager::Instance();
  SetStillFace(art.Get_Eye_Smile(m_BlockNum), art.Get_Mouth_Smile(m_BlockNum));
  ChangeEmotionState(EMOTION_STATE::STATIC);
}

void Panel_Script::ListenForExpressions() {
  const auto on = [this](const char* event, auto express) {
    rootAnimator->On(event, [this, express] {
      // Tested when the event fires, because a pooled view changes its type, and the end bonus
      // must keep its own face.
      if (cellType == BlockType::Normal && !isGameOverSequence) express();
    });
  };
  on("smile", [this] { ShowSmile(); });
  on("gasp", [this] {
    const Sprite_Manager& art = Sprite_Manager::Instance();
    SetStillFace(art.Get_Eye_Surprise(m_BlockNum), art.Get_Mouth_Surprise(m_BlockNum));
    ChangeEmotionState(EMOTION_STATE::STATIC);
  });
  on("calm", [this] { ChangeEmotionState(EMOTION_STATE::ANIMATION); });
}

}  // namespace wc
