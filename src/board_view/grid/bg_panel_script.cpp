/*
 * Shows and hides a cell's floor and flag graphics and passes a tap on to the armed hammer. Floor
 * calls follow an order: `SetFloorType` picks the entry of `floorType`, then `SetFloor` shows the
 * graphic of the level.
 */
#include "board_view/grid/bg_panel_script.h"

#include "board/controller/game_manager.h"
#include "board_view/grid/surroundings.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "ui/button_manager.h"

namespace wc {

void BGPanel_Script::OnEnable() {
  thisSpriteRenderer->color = BoardHasWarmColors() ? Rgb(179, 170, 161) : Rgb(115, 128, 143);
  HideFloors();
}

bool BGPanel_Script::TakesTaps() const { return Buttons().item_hammer_waiting; }

void BGPanel_Script::OnPointerClick() {
  if (!TakesTaps()) return;
  // An empty cell, or a block already being destroyed, leaves the hammer to the cell itself.
  const SimCell* block = Board().GetCell(x, y);
  block && !block->willbedestroy ? Buttons().do_item_hammer(*block) : Buttons().do_item_hammerBlock(*this);
}

void BGPanel_Script::SetTargetNum(int targetFlag) {
  targetNum->SetNumber(targetFlag);
  targetNumGo->SetActive(true);
}

void BGPanel_Script::RemoveTarget() { targetNumGo->SetActive(false); }

void BGPanel_Script::SetFloor(int level) {
  floor = level;
  HideFloors();
  if (floor > 0) {
    // Level 3 shows `set[2]`; `at` throws while `initFloor` is still -1.
    lastfloor = floorType.at(initFloor).set.at(floor - 1);
    lastfloor->SetActive(true);
  } else {
    initFloor = 0;
    lastfloor = nullptr;
  }
}

void BGPanel_Script::HideFloors() {
  for (const FloorSet& floors : floorType) {
    for (const Ref<Node>& graphic : floors.set) graphic->SetActive(false);
  }
}

}  // namespace wc
