#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wc {

// The stage tester's result texts: one board dump for each move.
class AIResultLogger {
 public:
  void AddResult(std::string text) {
    lastResult = logQueue.emplace_back(std::move(text));
    ++resultCount;
  }

  // Empty where there is no such result.
  std::string GetResult(int index) const { return index >= 0 && index < resultCount ? logQueue[index] : ""; }

  void Clear() { *this = {}; }

  std::vector<std::string> logQueue;
  std::string lastResult;
  int resultCount = 0;
};

}  // namespace wc
