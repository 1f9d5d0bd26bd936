/*
 * Rebuilds the block views from the live model's grid and animates how the blocks got there.
 * DrawPanel ends what is still under way, parks the old views, dresses one for each filled cell
 * and for the blocks merged or removed there, and then plays the direct records. AddTileProcess
 * picks the animation and sets what runs when it ends. RunSlides moves the views in `panelMove`;
 * they share `slideStartTime_` and speed(), so they end together, and the views that leave are
 * then parked.
 */
#include <algorithm>

#include "board/controller/game_manager.h"
#include "board/controller/play_action.h"
#include "board/rules/block_attributes.h"
#include "board_view/blocks/panel_script.h"
#include "board_view/grid/bg_panel_script.h"
#include "engine/motion/animator.h"
#include "engine/scene/clock.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

bool IsNew(const SimCell& cell) { return cell.previousPosition == kNowhere; }

}  // namespace

// A block stands a little above the middle of its cell.
Vec2 Game_Manager::BlockPosition(IntVector cell) const {
  // Boards up to 4 cells high get the full 0.15; at 8 high the factor is 4 / 8 and the offset
  // 0.075.
  const float yOffset = 0.15f * std::min(1.f, 4.f / currentSimulator->mapSizeY);
  return BackgroundCell(cell).node().WorldPosition() + Vec2{0, yOffset};
}

void Game_Manager::DrawPanel() {
  TakeDownViews();
  Hub().Cell_Count = {};
  slideStartTime_ = Clock::Now();
  turnHasMerge_ = false;
  for (const std::optional<SimCell>& cell : currentSimulator->grid) {
    if (cell) AddTile(*cell);
  }
  // Comes last, so that the new views are in place before the first effect plays.
  ActionSet::RunDirectAction(PlayAction);
}

// Whatever the last redraw still has under way ends first.
void Game_Manager::TakeDownViews() {
  // Slides end first, so the views that leave with them are already parked when the loop below
  // starts.
  CompleteSlides();
  ActionSet::OnMergeComplete.FireAndClear();
  // From the back, since a completion may park its own view.
  for (auto index = std::ssize(panelList) - 1; index >= 0; --index) panelList[index]->ProceeMergeComplete();
  while (!panelList.empty()) UnUseObject(*panelList.back());
}

void Game_Manager::AddTile(const SimCell& cell) {
  Panel_Script& view = DressView(cell);
  if (cell.removeTile) AddTile(*cell.removeTile);
  // Entry 0 is the block that moved in and entry 1 the one it met, so a new merged cell must have
  // both.
  if (cell.mergedFrom && !cell.mergedFrom->empty()) {
    AddMergeSource((*cell.mergedFrom)[0], cell.position, false);
    // A block that a bomb takes is itself the one that was met.
    if (IsNew(cell)) AddMergeSource((*cell.mergedFrom)[1], cell.position, true);
  }
  AddTileProcess(view, cell);
}

// Starts the way in which the block comes onto its cell, or leaves it.
void Game_Manager::AddTileProcess(Panel_Script& view, const SimCell& cell) {
  if (IsNew(cell) && cell.mergedFrom) {
    ShowMerged(view, cell);
  } else if (IsNew(cell) && !cell.willbedestroy) {
    ShowSpawned(view);
  } else {
    ShowSliding(view, cell);
  }
}

// Changes a copy, so the model's cell keeps its place and flags. `previousPosition` is left alone,
// which makes the view slide from there to `into`.
void Game_Manager::AddMergeSource(SimCell source, IntVector into, bool isTarget) {
  source.willbedestroy = true;
  source.position = into;
  source.isTarget = isTarget;
  AddTile(source);
}

Panel_Script& Game_Manager::DressView(const SimCell& cell) {
  Panel_Script& view = GetObject();
  // A block that went from column 0 to 3 starts at 0 here and slides to 3, while SetPos already
  // gives the view its new cell.
  view.node().SetWorldPosition(BlockPosition(IsNew(cell) ? cell.position : cell.previousPosition));
  view.node().scale = Vec2(view.defaultScale);
  view.SetPos(cell.position.x, cell.position.y);
  view.m_BlockNum = cell.uid / 2;  // `UpgradeBlock` doubles it
  CopyBlockAttributes(cell, view);
  view.UpgradeBlock();
  view.OnSpawn();
  view.StartAnimation(Hub().m_Current_Sound_Set);
  return view;
}

void Game_Manager::ShowMerged(Panel_Script& view, const SimCell& cell) {
  if (cell.willbedestroy) {
    view.OnMergeComplete = [this, &view] {
      // The waiting listeners run before the view is parked.
      ActionSet::OnMergeComplete.FireAndClear();
      Retire(view);
    };
  } else {
    view.OnMergeComplete = [] { ActionSet::OnMergeComplete.FireAndClear(); };
  }
  turnHasMerge_ = true;
  view.Merge(currentSimulator->highNumber, speed());
}

void Game_Manager::ShowSpawned(Panel_Script& view) {
  view.OnMergeComplete = [&view] { view.rootAnimator->SetTrigger("create"); };
  view.Create(speed());
}

// A retiring block always slides, if only on the spot, and goes when its slide ends.
void Game_Manager::ShowSliding(Panel_Script& view, const SimCell& cell) {
  if (cell.willbedestroy) {
    view.OnMergeComplete = [this, &view] { Retire(view); };
    // The block that moves in is drawn over the one it meets.
    cell.isTarget ? view.SetSpriteOrderBack() : view.SetSpriteOrderFront();
  } else if (cell.position == cell.previousPosition) {
    return;
  }
  panelMove.push_back({view, view.node().WorldPosition(), BlockPosition(cell.position)});
}

void Game_Manager::RunSlides() {
  if (panelMove.empty()) return;
  // speed() serves as the length of the slide. The end is tested first, so the share stays below
  // 1: 0.05 into a slide of 0.2 gives 0.25.
  if (Clock::HasReached(slideStartTime_ + speed())) return CompleteSlides();
  const float share = static_cast<float>(Clock::Now() - slideStartTime_) / speed();
  for (const PanelMove& slide : panelMove) slide.Run(share);
}

void Game_Manager::CompleteSlides() {
  // Completions run inside this loop, so they must not add or remove slides.
  for (const PanelMove& slide : panelMove) slide.Complete();
  panelMove.clear();
}

void Game_Manager::DrawCannotMove() {
  for (const Ref<Panel_Script>& view : panelList) {
    // The shake needs the "End" state, but the sound below goes by the block's value alone.
    if (view->rootAnimator->IsIn("End")) view->rootAnimator->SetTrigger("shake");
    if (view->m_BlockNum == currentSimulator->highNumber) view->PlayNotMoveSFX();
  }
}

}  // namespace wc
