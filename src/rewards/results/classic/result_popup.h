#pragma once

#include "rewards/results/result_screen.h"

namespace wc {

class Text;
class UICharacter;

// Ends a classic game. When it is shown it keeps the best score and pays the game's gold.
class ResultPopup : public ResultScreen {
 public:
  Ref<UICharacter> m_Character;   // the game's highest animal
  Ref<Node> m_HighScorePart;      // for a new best
  Ref<Node> m_HighScoreConfetti;  // cheers a new best from behind the card, where it crosses no words
  Ref<Node> m_BestScorePart;      // for the standing one
  Ref<Text> m_Label_HighScore, m_Label_Score, m_Label_GetCoin;
  Ref<Node> shareBonus;

  void GotoMain();
  void GotoRetry();
  void ShareScore();

  void OnEnable() override;

 private:
  void KeepBestScore();
  void PayGold();
  void Leave(const char* choice, std::function<void()> finalStep);
};

void BuildResultPopup(Node& root);

}  // namespace wc
