#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace wc {

// A stretch of a board dump in one colour.
struct ResultSpan {
  std::string text;
  std::optional<Color> color;
  int column = 0;  // tabs before it on its line

  bool operator==(const ResultSpan&) const = default;
};

using ResultLine = std::vector<ResultSpan>;

// Splits a dump at line ends, tabs and <color=NAME> tags. The colours are lightened to be read on a dark ground.
std::vector<ResultLine> ParseResultText(std::string_view text);

}  // namespace wc
