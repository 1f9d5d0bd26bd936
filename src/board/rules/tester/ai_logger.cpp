/*
 * Keeps a bounded queue of text entries and joins a stretch of them into one string for display.
 */
#include "board/rules/tester/ai_logger.h"

#include <algorithm>

namespace wc {
namespace {

constexpr int kEntriesInView = 100;

}  // namespace

AILogger& AILogger::Instance() {
  static AILogger logger;
  return logger;
}

void AILogger::AddText(std::string text) {
  if (text.empty()) return;
  if (text.ends_with('\n') || logQueue_.empty()) {
    logQueue_.push_back(std::move(text));
  } else {
    logQueue_.back() += text;
  }
  // A call adds one entry at most, so dropping one keeps the limit.
  if (lineCount() > maxLine) logQueue_.pop_front();
}

std::string AILogger::GetString(float scrollPos) const {
  // With 250 entries, 0.8 starts at 200 and stops at 250.
  const int start = static_cast<int>(lineCount() * std::clamp(scrollPos, 0.f, 1.f));
  const int end = std::min(start + kEntriesInView, lineCount());
  std::string view;
  for (int index = start; index < end; ++index) view += logQueue_[index];
  return view;
}

}  // namespace wc
