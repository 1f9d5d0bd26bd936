/*
 * Shows a long list with a few row nodes. Reload measures the rows, and LateUpdate frees those out
 * of sight and gives them to indices that came into view.
 */
#include "engine/widgets/recycling_list.h"

#include <algorithm>

namespace wc {
namespace {

constexpr float kOverhang = 60;  // a row's art may reach this far beyond its height

}  // namespace

void RecyclingList::Reload(int rowCount) {
  // Holds one entry more than there are rows: padding 10 and heights 50 and 70 give 10, 60, 130.
  tops_.assign(1, paddingTop);
  for (int index = 0; index < rowCount; ++index) tops_.push_back(tops_.back() + rowHeight(index));
  scroll().contentLength = tops_.back() + paddingBottom;
  for (Row& row : rows_) row.index = -1;
}

void RecyclingList::LateUpdate() {
  if (tops_.empty()) return;
  const ScrollView& view = scroll();
  const auto rowAt = [this](float offset) {
    return static_cast<int>(std::ranges::upper_bound(tops_, offset) - tops_.begin()) - 1;
  };
  const int first = std::max(rowAt(view.offset() - kOverhang), 0);
  // The last entry is a bottom edge, hence -2. With no rows this yields -1 and nothing is shown.
  const int last = std::min(rowAt(view.offset() + view.ViewLength() + kOverhang), static_cast<int>(tops_.size()) - 2);

  // Rows are freed before any is shown, so that Show can reuse them.
  for (Row& row : rows_) {
    if (row.index < first || row.index > last) row.index = -1;
  }
  for (int index = first; index <= last; ++index) {
    if (std::ranges::find(rows_, index, &Row::index) == rows_.end()) Show(index);
  }
  for (const Row& row : rows_) row.node->SetActive(row.index >= 0);
}

void RecyclingList::Show(int index) {
  auto row = std::ranges::find(rows_, -1, &Row::index);
  if (row == rows_.end()) row = rows_.insert(rows_.end(), Row{scroll().content().Instantiate("row", buildRow)});
  row->index = index;
  row->node->position = {0, -tops_[index]};
  row->node->SetActive(true);
  fillRow(*row->node, index);
}

}  // namespace wc
