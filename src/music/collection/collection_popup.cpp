/*
 * Creates one row for each set in the game data when the popup awakes, and refreshes the rows and
 * scrolls to the start whenever it is enabled.
 */
#include "music/collection/collection_popup.h"

#include "engine/widgets/scroll_view.h"
#include "music/collection/collection_item.h"
#include "state/hub/game_context.h"
#include "ui/main_scene/main_scene_script.h"

namespace wc {
namespace {

constexpr float kRowHeight = 300;
constexpr float kHeadAndFoot = 410;

}  // namespace

void CollectionPopup::Awake() {
  for (const MusicCollectionDataSet& dataSet : GameData().musicCollectionDataSet) {
    Node& row = collectionSetRoot->Instantiate("set" + std::to_string(dataSet.set), BuildCollectionItem);
    // The list does not hold this row yet, so its size is the row's index. The half moves from
    // edge to centre: -150, -450, -750.
    row.position = {0, -kRowHeight * (collectionSetList_.size() + 0.5f)};
    collectionSetList_.emplace_back(row.Get<CollectionItem>())->SetItem(dataSet);
  }
  scrollrect->contentLength =
      kHeadAndFoot + kRowHeight * collectionSetList_.size() + MainSceneScript::CalculateBannerHeight();
}

void CollectionPopup::OnEnable() {
  for (const Ref<CollectionItem>& row : collectionSetList_) row->UpdateItem();
  scrollrect->JumpTo(0);
}

}  // namespace wc
