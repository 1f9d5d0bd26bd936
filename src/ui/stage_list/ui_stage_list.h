#pragma once

#include <array>

#include "engine/scene/node.h"
#include "ui/stage_list/theme.h"

namespace wc {

class RecyclingList;
class UIStageItem;

inline constexpr int kStagesPerRow = 4;
inline constexpr int kStageRowHeight = 189;

// One recycled row of the list.
class UIStageItemView : public Component {
 public:
  std::array<Ref<UIStageItem>, kStagesPerRow> rowCellViews;
  Ref<Node> randomBoxInfoRoot;  // beneath the buttons; shown in the current stage's row only

  void SetData(int startingIndex, bool showInhouse, const ThemeProgress& progress);
};

// The stages of the current theme, four to a row. It opens on the row of the current stage.
class UIStageList : public Component {
 public:
  const ThemeProgress progress;
  Ref<RecyclingList> scroller;

  void Start() override;

 private:
  int CurrentRow() const;
};

// The whole view: the list, its surroundings and the theme switch.
void BuildStageList(Node& root);

}  // namespace wc
