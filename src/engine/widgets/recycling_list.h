#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace wc {

// Fills the vertical scroll view on its node with rows, of which only those in sight exist.
class RecyclingList : public Component {
 public:
  // A row's node stands at the middle of its top edge, and has no size of its own.
  Template buildRow;
  std::function<float(int index)> rowHeight;
  std::function<void(Node& row, int index)> fillRow;
  float paddingTop = 0;
  float paddingBottom = 0;

  // Measures all rows again, and fills those in sight anew.
  void Reload(int rowCount);

  ScrollView& scroll() const { return *node().Get<ScrollView>(); }

  void LateUpdate() override;

 private:
  struct Row {
    Ref<Node> node;
    int index = -1;  // of what it shows; -1 while it is spare
  };

  void Show(int index);

  std::vector<float> tops_;  // of every row, and the bottom of the last
  std::vector<Row> rows_;
};

}  // namespace wc
