/*
 * Plays the end of a game on one block. AddGameOverScore starts the shake, and for a paying block
 * also the gaping and the flight of its points, all side by side. The flight adds the bonus on
 * arrival, stops the gaping by its tag and leaves a smile. Shared counters on the hub and its
 * effect manager rise when a flight starts and fall when it ends.
 */
#include <algorithm>
#include <cmath>

#include "board_view/blocks/panel_script.h"
#include "board_view/blocks/sprite_manager.h"
#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/particle_manager.h"
#include "engine/device.h"
#include "engine/draw/text.h"
#include "engine/scene/clock.h"
#include "state/hub/data_manager.h"
#include "ui/hud/top_info.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr char kStartle[] = "CannotMove";
constexpr float kLandingBand = 0.2f;
constexpr float kWidestArc = 2.6f;  // keeps a long number on the canvas

// The classic score is above the board, a stage's below it.
bool HasArrived(Vec2 place, Vec2 score) {
  // Only the height counts, so the sideways clamp cannot hold up an arrival. With a classic score
  // at 4 the text arrives above 3.8; with a stage's at -4, below -3.8.
  return IsClassicGame() ? place.y > score.y - kLandingBand : place.y < score.y + kLandingBand;
}

// A twentieth of the remaining way in each sixtieth of a second.
Sequence FlyToScore(Ref<Node> text) {
  const Vec2 score = CurrentTopInfo().m_ScoreAddZoomLabel->node().WorldPosition();
  while (!HasArrived(text->position, score)) {
    // The exponent makes the pace independent of the frame rate: a frame at 60 per second covers
    // 0.05 of the way, one at 30 covers 0.0975, the same as two short ones.
    text->position = Slerp(text->position, score, 1 - std::pow(0.95f, 60 * Clock::Delta()));
    text->position.x = std::clamp(text->position.x, -kWidestArc, kWidestArc);
    co_await NextFrame();
  }
}

}  // namespace

int Panel_Script::EndBonus() const {
  if (!PaysEndBonus(cellType)) return 0;
  // A super 256 is worth 1024, which becomes 512 on a classic 5x5 board and 256 on a 6x6. Even a
  // plain 2 still pays 4 / 4 = 1.
  const int bonus = m_BlockNum * (isSuperCell ? 4 : 2);
  if (IsClassicGame() && Data_Manager::selectedMapsize == MAPSIZE::MAP_5x5) return bonus / 2;
  if (IsClassicGame() && Data_Manager::selectedMapsize == MAPSIZE::MAP_6x6) return bonus / 4;
  return bonus;
}

void Panel_Script::AddGameOverScore() {
  StartSequence(CannotMoveAnimation());
  if (!PaysEndBonus(cellType)) return;
  // From here the animator's smile, gasp and calm events are ignored, so they cannot replace the
  // startled face.
  isGameOverSequence = true;
  ++Data_Manager::CountGameOverScoreAction;
  StartSequence(CannotMove(), kStartle);
  StartSequence(GameOverScoreAnimation());
}

void Panel_Script::ShowMouth(bool isOpen) {
  const Sprite_Manager& art = Sprite_Manager::Instance();
  SetStillFace(art.Get_Eye_Normal(m_BlockNum),
               isOpen ? art.Get_Mouth_Surprise(m_BlockNum) : art.Get_Mouth_Normal(m_BlockNum));
}

Sequence Panel_Script::CannotMove() {
  ChangeEmotionState(EMOTION_STATE::STATIC);
  for (int gape = 0; gape < 3; ++gape) {
    // Open, shut, open.
    ShowMouth(gape != 1);
    co_await Seconds(Device::Get().sparkle.Range(0.3f, 0.5f));
  }
  ShowMouth(false);
  ChangeEmotionState(EMOTION_STATE::ANIMATION);
}

Sequence Panel_Script::CannotMoveAnimation() {
  for (int jolt = 0; jolt < 4; ++jolt) {
    node().pose.offset.x = jolt % 2 ? 0.1f : -0.1f;
    co_await Seconds(0.02f);
  }
  node().pose.offset.x = 0;
}

Sequence Panel_Script::GameOverScoreAnimation() {
  // Only the flight that finds the counter at zero plays the sound, so blocks paying together are
  // heard once.
  const bool playsSound = Hub().m_BlockCreate_Manager->workingEffectCount++ == 0;
  const int bonus = EndBonus();
  Hub().TempAddScore.push_back(bonus);
  co_await Seconds(0.01f);

  const Ref<Node> text =
      BlockCreate_Manager::SpawnText(OBJECTPOOL::BONUSSCORE, node().WorldPosition(), "+" + std::to_string(bonus));
  Sequence flight = FlyToScore(text);
  co_await flight;

  if (playsSound) Hub().Play_SFX(SFX::MISSION_COMPLETE);
  Hub().AddScore(bonus);
  std::vector<int>& pending = Hub().TempAddScore;
  // Other blocks may have the same bonus pending, so one equal entry goes, not all of them.
  if (const auto own = std::ranges::find(pending, bonus); own != pending.end()) pending.erase(own);
  ObjectPooler::Get(OBJECTPOOL::BONUSSCORE)->Despawn(*text);
  // A gape still running would open the mouth again and end by switching back to the animated
  // face.
  StopSequence(kStartle);
  ShowMouth(false);
  co_await Seconds(1);

  ShowSmile();
  isGameOverSequence = false;
  --Data_Manager::CountGameOverScoreAction;
  --Hub().m_BlockCreate_Manager->workingEffectCount;
}

}  // namespace wc
