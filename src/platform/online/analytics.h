#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wc {

// Names and values, in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Fire and forget: nothing here fails or answers.
class Analytics {
 public:
  virtual ~Analytics() = default;

  // Later events carry this version.
  virtual void Start(const std::string& version) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

  void LogScreenView(const std::string& screen) { LogEvent("screen", {{"name", screen}, {"class", screen}}); }
};

}  // namespace wc
