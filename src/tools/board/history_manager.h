#pragma once

#include <span>
#include <vector>

#include "tools/board/cell_editor.h"

namespace wc {

// One cell before and after one paint.
struct HistoryData {
  std::size_t target = 0;  // index into the board's cells
  CellEditor UndoData;
  CellEditor RedoData;
};

class HistoryManager {
 public:
  // Drops whatever could have been redone.
  void Add(HistoryData entry);
  void Undo(std::span<CellEditor> cells);
  void Redo(std::span<CellEditor> cells);
  void Clear() { *this = {}; }
  void SetSave() { savePointer_ = pointer_; }

  bool CanUndo() const { return pointer_ >= 0; }
  bool CanRedo() const { return pointer_ + 1 < count(); }
  bool IsChanged() const { return pointer_ != savePointer_; }
  int count() const { return static_cast<int>(history_.size()); }

 private:
  std::vector<HistoryData> history_;
  int pointer_ = -1;  // the last entry applied
  int savePointer_ = -1;
};

}  // namespace wc
