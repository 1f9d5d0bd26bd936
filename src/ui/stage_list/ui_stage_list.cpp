#include "ui/stage_list/ui_stage_list.h"

#include <algorithm>

#include "engine/widgets/recycling_list.h"
#include "rewards/random_box/gauge/random_box_info.h"
#include "ui/stage_list/ui_stage_item.h"

namespace wc {
namespace {

constexpr int kCurrentRowHeight = 385;
// A little less than a row, so that the farther the player has come, the more shows of the row before.
constexpr int kScrollPerRow = 187;

}  // namespace

void UIStageItemView::SetData(int startingIndex, bool showInhouse, const ThemeProgress& progress) {
  if (showInhouse && randomBoxInfoRoot->children().empty()) randomBoxInfoRoot->Instantiate("panel", BuildRandomBoxInfo);
  randomBoxInfoRoot->SetActive(showInhouse);
  for (int slot = 0; slot < kStagesPerRow; ++slot) {
    const int stage = startingIndex + slot;
    const bool isLock = stage > progress.lastStage;
    rowCellViews[slot]->SetVisible(stage < progress.stageCount);
    if (stage < progress.stageCount) rowCellViews[slot]->SetItem(stage, isLock ? 0 : progress.stars[stage], isLock);
  }
}

int UIStageList::CurrentRow() const { return std::min(progress.lastStage, progress.stageCount - 1) / kStagesPerRow; }

void UIStageList::Start() {
  scroller->rowHeight = [this](int row) { return row == CurrentRow() ? kCurrentRowHeight : kStageRowHeight; };
  scroller->fillRow = [this](Node& view, int row) {
    view.Get<UIStageItemView>()->SetData(row * kStagesPerRow, row == CurrentRow(), progress);
  };
  scroller->Reload((progress.stageCount + kStagesPerRow - 1) / kStagesPerRow);
  scroller->scroll().JumpTo(progress.lastStage / kStagesPerRow * kScrollPerRow - 10);
}

}  // namespace wc
