#include "tools/board/history_manager.h"

#include <fmt/core.h>

#include "base/log.h"

namespace wc {
namespace {

// The save point once its entry has been dropped: no undo or redo leads back to it.
constexpr int kUnreachable = -2;

}  // namespace

void HistoryManager::Add(HistoryData entry) {
  if (CanRedo()) {
    Log(fmt::format("remove : {},{}", pointer_ + 1, count() - (pointer_ + 1)));
    history_.resize(pointer_ + 1);
    if (savePointer_ > pointer_) savePointer_ = kUnreachable;
  }
  history_.push_back(std::move(entry));
  ++pointer_;
}

void HistoryManager::Undo(std::span<CellEditor> cells) {
  if (!CanUndo()) return;
  const HistoryData& entry = history_[pointer_--];
  cells[entry.target] = entry.UndoData;
}

void HistoryManager::Redo(std::span<CellEditor> cells) {
  if (!CanRedo()) return;
  const HistoryData& entry = history_[++pointer_];
  cells[entry.target] = entry.RedoData;
}

}  // namespace wc
