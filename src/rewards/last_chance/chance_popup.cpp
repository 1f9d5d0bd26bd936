/*
 * Runs the offer to continue a lost game: shows the cause, the remedy and the price, and starts
 * the count-down after a pause. Continue and give up are passed on to `Button_Manager`, while skip
 * and back only push the count-down to its next second.
 */
#include "rewards/last_chance/chance_popup.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "rewards/last_chance/loss.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/popups/popup_frame.h"

namespace wc {

int ChancePopup::Price(bool onSale) { return Hub().gameSettingDict[onSale ? "GOLD_CONTINUE_SALE" : "GOLD_CONTINUE"]; }

void ChancePopup::Awake() {
  btnContinue->onClick = [this] {
    goCount->SetActive(false);
    Buttons().GameOver_Continue2(node());
  };
  btnGiveUp->onClick = [this] { Buttons().GameOver_GiveUp2(node()); };
  btnSkip->onClick = [this] {
    animator->SetTrigger("next");
    Hub().Play_SFX(SFX::BUTTON_SOUND);
  };
  OnPopupBack(node(), [this] { animator->SetTrigger("next"); });
}

void ChancePopup::OnEnable() {
  SetBonusText();
  // The first continue bought in a game is on sale. `GameOver_Continue2` reads this flag when it
  // charges, so the price paid is the one shown here.
  isSale = Hub().m_ContinueGold_Count == 0;
  goldPrice->SetNumber(Price(false));
  goldPrice->node().SetActive(!isSale);
  goldSalePrice->SetNumber(Price(true));
  goldSalePrice->node().SetActive(isSale);
}

void ChancePopup::SetBonusText() {
  const std::optional<Loss> loss = CurrentLoss();
  if (!loss) return;
  failText->SetPhrase(loss->reasonKey);
  bonusText->SetPhrase(loss->remedyKey, loss->amount);
  bonusPicture->sprite = loss->picture;
}

Sequence ChancePopup::CountDown() {
  co_await Seconds(1.5f);  // time to read why the game ended
  animator->SetTrigger("start");
}

void ChancePopup::Update() {
  // `GameOver_GiveUp2` acts only in the CONTINUE state, which a purchase leaves, so a continue
  // bought in the last second is not followed by a give-up.
  if (animator->IsIn("Chance_Count_End")) Buttons().GameOver_GiveUp2(node());
}

}  // namespace wc
