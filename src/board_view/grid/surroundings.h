#pragma once

namespace wc {

// The stages of the second and third theme have a brown board; all other games a slate one.
bool BoardHasWarmColors();

}  // namespace wc
