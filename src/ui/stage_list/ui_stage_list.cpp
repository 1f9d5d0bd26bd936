#include "ui/stage_list/ui_stage_list.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/draw/frame_budget.h"
#include "engine/draw/image.h"
#include "engine/widgets/recycling_list.h"
#include "platform/shell.h"
#include "rewards/random_box/gauge/random_box_info.h"
#include "services/banners/banner_manager.h"
#include "ui/stage_list/ui_stage_item.h"

namespace wc {
namespace {

constexpr int kCurrentRowHeight = 385;
// A little less than a row, so that the farther the player has come, the more shows of the row before.
constexpr int kScrollPerRow = 187;

int RowCount(const ThemeProgress& progress) { return (progress.stageCount + kStagesPerRow - 1) / kStagesPerRow; }

// Waits for it as far as the frame's budget allows: a test, which sets none, sees it at once.
bool IsReady(const std::future<Sprite>& picture) {
  const auto& deadline = FrameBudget::Get().deadline();
  return !deadline || picture.wait_until(*deadline) == std::future_status::ready;
}

}  // namespace

void UIStageItemView::SetData(int startingIndex, bool showInhouse, const std::optional<HouseBanner>& banner,
                              const ThemeProgress& progress) {
  Show();
  currentBanner = showInhouse ? banner : std::nullopt;
  inHouseImage->sprite = currentBanner ? currentBanner->picture : Sprite();
  inHouseImage->node().parent()->SetActive(currentBanner.has_value());
  if (showInhouse && randomBoxInfoRoot->children().empty()) {
    randomBoxInfoRoot->Instantiate("panel", BuildRandomBoxInfo).position.y = banner ? -kBannerHeight : 0;
  }
  randomBoxInfoRoot->SetActive(showInhouse);
  for (int slot = 0; slot < kStagesPerRow; ++slot) {
    const int stage = startingIndex + slot;
    const bool isLock = stage > progress.lastStage;
    rowCellViews[slot]->SetVisible(stage < progress.stageCount);
    if (stage < progress.stageCount) rowCellViews[slot]->SetItem(stage, isLock ? 0 : progress.stars[stage], isLock);
  }
}

void UIStageItemView::Show() { node().scale = Vec2(1); }

void UIStageItemView::Hide() {
  node().scale = Vec2(0);
  for (const Ref<UIStageItem>& item : rowCellViews) item->SetVisible(false);
}

void UIStageItemView::BannerClick() {
  if (currentBanner) Device::Get().shell.OpenAddress(currentBanner->address);
}

int UIStageList::CurrentRow() const { return std::min(progress.lastStage, progress.stageCount - 1) / kStagesPerRow; }

float UIStageList::RowHeight(int row) const {
  return row != CurrentRow() ? kStageRowHeight : kCurrentRowHeight + (banner ? kBannerHeight : 0);
}

void UIStageList::Start() {
  // The banner's place is kept while its picture is read, and given up only if the picture cannot be.
  if (const BANNER* next = Ostrel::BannerManager::Instance().GetNextBanner()) {
    banner = HouseBanner{Sprite(), next->target_url};
    pendingPicture = Ostrel::BannerManager::Instance().Texture(*next);
  }
  scroller->rowHeight = [this](int row) { return RowHeight(row); };
  scroller->fillRow = [this](Node& view, int row) {
    view.Get<UIStageItemView>()->SetData(row * kStagesPerRow, row == CurrentRow(), banner, progress);
  };
  scroller->Reload(RowCount(progress));
  scroller->scroll().JumpTo(progress.lastStage / kStagesPerRow * kScrollPerRow - 10);
}

void UIStageList::Update() {
  if (!pendingPicture.valid() || !IsReady(pendingPicture)) return;
  banner->picture = pendingPicture.get();
  if (!banner->picture) banner.reset();
  scroller->Reload(RowCount(progress));
}

}  // namespace wc
