/*
 * Shows one collection set as a row with its song, piece icons, progress and gold reward. SetItem
 * fills in what stays fixed and must come before UpdateItem, which reads the profile and redraws
 * what can change. A tap on the reward pays it once, and a tap on an icon opens the preview of
 * that piece.
 */
#include "music/collection/collection_item.h"

#include "music/beat/sound_manager.h"
#include "music/collection/collection_preview_popup.h"
#include "music/collection/piece.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/kit/kit.h"

namespace wc {

void CollectionItem::Awake() {
  btnReward->onClick = [this] { TakeReward(); };
}

void CollectionItem::SetItem(const MusicCollectionDataSet& dataSet) {
  // Kept as a pointer, so the data set has to outlive the item. It needs at least one piece, whose
  // song and text stand for the whole set.
  mcDataSet_ = &dataSet;
  const MusicCollectionData& first = dataSet.missionData.front();
  cover->sprite = Sound_Manager::GetAlbumCover(SetOf(first));
  txtSong->Set(Sound_Manager::GetAlbumTitle(SetOf(first)));
  txtDescription->SetPhrase(first.languageKey);
  btnText->SetNumber(dataSet.reward);
  btnText1->SetNumber(dataSet.reward);
  for (int index = 0; index < std::ssize(dataSet.missionData); ++index) {
    const MusicCollectionData& piece = dataSet.missionData[index];
    const Sprite sprite(piece.iconName);
    // Four icons stand at x -182, -61, 60 and 181, about the middle. Calling SetItem again would
    // add a second row of them.
    Node& icon = collectIconRoot->AddChild(piece.key, {121.f * index - 182, 0}, sprite.Frame().Size());
    collectIcons_.push_back(icon.Add<Image>(sprite));
    MakePressable(icon, [this, index] { OpenPreview(index); });
  }
}

void CollectionItem::UpdateItem() {
  const auto& pieces = mcDataSet_->missionData;
  txtProgress->Set(fmt::format("{}/{}", Profile().CheckCollectionStatusCount(*mcDataSet_), pieces.size()));
  // Exactly one of the three views is on: incomplete, ready to take, or taken.
  viewRewardNone->SetActive(!IsComplete());
  viewReward->SetActive(IsComplete() && !IsRewardTaken());
  viewRewardComplete->SetActive(IsComplete() && IsRewardTaken());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    collectIcons_[i]->color =
        Profile().CheckCollectionStatus(mcDataSet_->set, pieces[i].key) ? kWhite : kUncollectedTint;
  }
}

bool CollectionItem::IsComplete() const {
  const MusicCollectionDataStatus* status = Profile().GetCollectionStatus(mcDataSet_->set);
  return status && status->CheckAllClear(*mcDataSet_);
}

// Ask IsComplete first: a set may have no status yet, which IsComplete takes for incomplete and
// this would dereference.
bool CollectionItem::IsRewardTaken() const { return Profile().GetCollectionStatus(mcDataSet_->set)->isReward; }

void CollectionItem::TakeReward() {
  // Checked again at the tap, so a second tap finds the mark and pays nothing.
  if (IsComplete() && !IsRewardTaken()) {
    // Marked before AddCoin, whose save then holds both the mark and the gold.
    Profile().GetCollectionStatus(mcDataSet_->set)->isReward = true;
    Data_Manager::GA_Event_Service("Gold_reward", fmt::format("GD_COLECTION_{:02}", mcDataSet_->set));
    Hub().AddCoin(mcDataSet_->reward);  // saves the mark with the gold
    Hub().GetRewardCoinSpot(btnReward->node().WorldPosition(), mcDataSet_->reward);
    Hub().Play_SFX(SFX::COIN_SOUND);
  }
  UpdateItem();
}

void CollectionItem::OpenPreview(int index) {
  // The state leaves COLLECT with the first preview, so a tap on another icon can't open a second
  // one over it.
  if (Hub().state != MENU_STATE::COLLECT) return;
  Hub().state = MENU_STATE::COLLECT_INFO;
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  auto& preview = Buttons().PopupInstantiate<CollectionPreviewPopup>(PopupType::COLLECTION_PREVIEW);
  // The text counts from 1: index 0 of four pieces reads "(1/4)". Both fields are set before Init.
  preview.collectionDesc = fmt::format("{} ({}/{})", txtDescription->text(), index + 1, mcDataSet_->missionData.size());
  preview.collectionData = &mcDataSet_->missionData[index];
  preview.Init();
}

}  // namespace wc
