#pragma once

#include <array>

#include "ui/hud/top_info.h"

namespace wc {

class Gauge;
class Image;
class MissionInfo;

// The head-up display of a stage.
class UIStageInfo : public TopInfo {
 public:
  static constexpr int kStarCount = 3;
  // How full the gauge is when each star's score is reached.
  static constexpr std::array<float, kStarCount> kStarShares{60 / 220.f, 135 / 220.f, 1};
  static constexpr std::array sprireStar{"icons/star", "icons/star-empty"};
  // By theme.
  static constexpr std::array moveBoxSprite{"themes/box-normal", "themes/box-hard", "themes/box-jungle"};
  static constexpr std::array missionBoxSprite = moveBoxSprite;

  Ref<Text> stageText;
  Ref<Text> moveCount;
  Ref<Text> m_debugLevel;  // shown to designers only
  Ref<MissionInfo> stageMissionInfo;
  Ref<Gauge> m_scoreGauge;
  std::array<Ref<Image>, kStarCount> stars;
  Ref<Image> moveBox, missionBox;

  std::array<float, kStarCount> targetScore{};
  std::array<bool, kStarCount> getStar{};

  // Writes "Stage 12" into `stageText`; `number` counts from 1.
  void ShowStageNumber(int number);
  void SetTartgetScore(float t1, float t2, float t3);
  // Lights the first two stars only: the third waits for `GetLastStar`, after the end bonus.
  void SetScoreGuage(float score);
  void GetLastStar();

  void ItemSetup() override;
  void ShowScore(double value) override;

 protected:
  std::span<const ItemType> Items() const override;
  bool InvitesToBuy() const override { return true; }

 private:
  void ShowStar(int idx, bool isEarned);
  void GetStar(int idx);
  void ShowDifficulty();
};

void BuildStageDisplay(Node& root);
// The banner that crosses the board at the trigger "action".
void BuildMovesWarning(Node& root);

}  // namespace wc
