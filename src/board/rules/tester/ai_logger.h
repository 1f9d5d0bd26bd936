#pragma once

#include <fmt/core.h>

#include <deque>
#include <string>
#include <string_view>

namespace wc {

// The stage tester's running text. Main thread only.
class AILogger {
 public:
  static constexpr int maxLine = 10000;  // older entries are dropped

  static AILogger& Instance();

  // A text that ends in a newline becomes a new entry; any other continues the newest one.
  template <class T>
  void AddLog(const T& value) {
    AddText(fmt::format("{}", value));
  }
  template <class... Args>
  void AddLogFormat(fmt::format_string<Args...> format, Args&&... args) {
    AddText(fmt::format(format, std::forward<Args>(args)...));
  }
  void AddLogLine(std::string_view line) { AddText(std::string(line) + '\n'); }

  // Up to 100 entries from a scroll position, 0 at the top and 1 at the bottom.
  std::string GetString(float scrollPos) const;

  int lineCount() const { return static_cast<int>(logQueue_.size()); }
  void Clear() { logQueue_.clear(); }

 private:
  void AddText(std::string text);

  std::deque<std::string> logQueue_;
};

}  // namespace wc
