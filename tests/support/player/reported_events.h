#pragma once

#include <string>
#include <vector>

namespace wc {

// What analytics has been sent since the last call, read from its file: "End1 StageTotal=1 StageWin=1". A screen view
// reads "screen mainscreen".
std::vector<std::string> TakeEvents();

}  // namespace wc
