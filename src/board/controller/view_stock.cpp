/*
 * Keeps the block views in two lists, `panelList` for those on the board and `unusePanelList` for
 * the spare ones, so that a redraw can reuse them. GetObject takes a spare view and UnUseObject
 * puts it back, hidden and off the board.
 */
#include "board/controller/game_manager.h"
#include "board_view/blocks/panel_script.h"
#include "board_view/effects/block_create_manager.h"
#include "board_view/effects/object_pooler.h"
#include "engine/motion/animator.h"
#include "state/hub/data_manager.h"

namespace wc {
namespace {

constexpr Vec2 kOffBoard{100, 100};

Panel_Script& SpawnView() {
  return *ObjectPooler::Get(OBJECTPOOL::CHARACTER)->Spawn(kOffBoard, *BlockCreate_Manager::m_Root).Get<Panel_Script>();
}

}  // namespace

void Game_Manager::StockViews() {
  panelList.reserve(kMaxBoardCells);
  panelMove.reserve(kMaxBoardCells);
  for (int made = 0; made < kMaxBoardCells; ++made) UnUseObject(SpawnView());
}

Panel_Script& Game_Manager::GetObject() {
  // Merged blocks get views of their own, so a redraw may need more than are spare.
  if (unusePanelList.empty()) unusePanelList.push_back(SpawnView());
  Panel_Script& panel = *panelList.emplace_back(std::move(unusePanelList.back()));
  unusePanelList.pop_back();
  panel.SetActive(true);
  return panel;
}

void Game_Manager::UnUseObject(Panel_Script& panel) {
  // Dropped so that the completion of this use cannot run in the next one.
  panel.OnMergeComplete = nullptr;
  panel.rootAnimator->SetTrigger("idle");
  panel.SetActive(false);
  panel.node().position = kOffBoard;
  panel.node().scale = Vec2(0);
  std::erase_if(panelList, [&](const Ref<Panel_Script>& each) { return each.get() == &panel; });
  unusePanelList.push_back(panel);
}

void Game_Manager::Retire(Panel_Script& panel) {
  UnUseObject(panel);
  // Parking leaves the kind and value as they were, so they can still be read here.
  if (panel.cellType == BlockType::Normal) Hub().BeatSoundRemove(panel.m_BlockNum);
}

}  // namespace wc
