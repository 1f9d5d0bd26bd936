#pragma once

#include <vector>

#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"

namespace wc {

class Image;
class Text;

// The graphics of a floor that starts at one level: `set[j]` shows at level j + 1.
struct FloorSet {
  std::vector<Ref<Node>> set;
};

// One background cell, with its floor and its flag. `node().WorldPosition()` is where its block and effects go.
class BGPanel_Script : public PointerTarget {
 public:
  int x = 0;
  int y = 0;
  int initFloor = -1;  // the entry of `floorType` in use
  int floor = -1;      // 0 or less: none
  Ref<Node> lastfloor;

  // Set by the template.
  Ref<Image> thisSpriteRenderer;
  std::vector<FloorSet> floorType;
  Ref<Node> targetNumGo;
  Ref<Text> targetNum;
  Ref<Node> fruitPos;          // where a fruit's flight starts
  Ref<Node> dynamitePosition;  // where a time bomb is put out

  void SetTargetNum(int targetFlag);
  void RemoveTarget();
  void SetFloorType(int startingLevel) { initFloor = startingLevel - 1; }
  void SetFloor(int level);

  void OnEnable() override;
  // A tap aims the armed hammer.
  bool TakesTaps() const override;
  void OnPointerClick() override;

 private:
  void HideFloors();
};

void BuildBoardCell(Node& root);
void BuildUprightWall(Node& root);
void BuildLyingWall(Node& root);

}  // namespace wc
