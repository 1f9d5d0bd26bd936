#pragma once

#include <string>
#include <vector>

#include "stagetool/play/report.h"

namespace wc {

// An SVG picture of the clear rates: one chart for each folder of stages, easiest first, with a dot for each stage in
// the order of the reports and a line through the mean of every ten.
std::string CurveSvg(const std::vector<StageReport>& reports);

}  // namespace wc
