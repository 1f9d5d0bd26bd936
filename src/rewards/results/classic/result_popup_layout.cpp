/*
 * Builds the classic result screen and hands `ResultPopup` the labels and parts that it fills or
 * switches when shown. Home, retry and the back action all leave through the popup, which may ask
 * for a rating first.
 */
#include "rewards/results/classic/result_popup.h"
#include "rewards/results/result_pieces.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"
#include "ui/main_scene/coin_update.h"
#include "ui/main_scene/gold_counter.h"
#include "ui/popups/popup_frame.h"
#include "ui/portrait/ui_character.h"
#include "ui/share/share_bonus.h"

namespace wc {
namespace {

// Shared by the new-best and standing-best parts, which may overlap because `KeepBestScore` shows
// exactly one of them.
constexpr Vec2 kBestPlace{128, 66};

UICharacter& AddPortrait(Node& body) {
  constexpr Vec2 kPlace{-112, 76};
  Rays(body, kPlace, 300);
  UICharacter& portrait = Portrait(body, kPlace, 1.1f);
  portrait.node().Add<Animator>(kFloat);
  return portrait;
}

Node& NewBestPart(Node& body) {
  Node& part = body.AddChild("high_score", kBestPlace);
  Picture(part, "rewards/classic", {0, 22}, Vec2(140)).node().Add<Animator>(kPulse);
  NewBestTag(part, {0, -62}).scale = Vec2(1.2f);
  return part;
}

void AddStandingBest(Node& body, ResultPopup& popup) {
  Node& part = body.AddChild("best_score", kBestPlace);
  Picture(part, "rewards/crown", {0, 52}, Vec2(104));
  popup.m_BestScorePart = part;
  popup.m_Label_HighScore = Label(part, kAmountStyle.Sized(25), {0, -44}, {112, 60});
  // The scale brings the caption's 14 to about 25 and the number's 25 to 45. The box grows with
  // them, from 112 by 60 to about 202 by 108.
  popup.m_Label_HighScore->node().scale = Vec2(1.8f);  // its caption has a fixed, small size
}

void AddButtons(Node& body, ResultPopup& popup) {
  Button& share = TextButton(body, "share", "SHARE_BUTTON", {{50, -326}, {364, 84}, Hue::kViolet, "icons/share"},
                             [&popup] { popup.ShareScore(); });
  // The popup shows this mark by `CheckDailyShare`, both on opening and again after a share.
  popup.shareBonus = ShareBonusMark(share.node(), {160, 30});
  const auto openStats = [] { Buttons().Button_Stats(); };
  IconButton(body, "stats", "icons/stats", {-190, -326}, openStats, Hue::kBlue, 84);
  IconButton(
      body, "home", "icons/home", {-194, kResultButtonsY}, [&popup] { popup.GotoMain(); }, Hue::kBlue, 110);
  TextButton(body, "retry", "RESULT_AGAIN", {{66, kResultButtonsY}, {370, 122}, Hue::kGreen, "icons/retry"},
             [&popup] { popup.GotoRetry(); });
}

}  // namespace

void BuildResultPopup(Node& root) {
  auto& popup = root.Add<ResultPopup>();
  Node& body = ResultStage(root);
  // Back counts as the home button, so it reports the same choice and takes the same way out.
  OnPopupBack(root, [&popup] { popup.GotoMain(); });
  // Added before the panel, which keeps the confetti behind the card.
  popup.m_HighScoreConfetti = Confetti(body);
  Singer(body, 4, {{-150, 366}, 1.25f, true});
  Singer(body, 64, {{150, 366}, 1.25f, true});
  Singer(body, 2, {{0, 384}, 1.4f, true});
  ResultPanel(body, "RESULT_CLASSIC");
  GoldCounter(body, {0, 574});
  popup.m_Character = AddPortrait(body);
  AddStandingBest(body, popup);
  popup.m_Label_Score = ScoreWell(body, -116);
  popup.m_Label_GetCoin = GoldWell(body, -232);
  AddButtons(body, popup);
  popup.m_HighScorePart = NewBestPart(body);
}

}  // namespace wc
