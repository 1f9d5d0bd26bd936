/*
 * Swings beats within each `pair`: with pair 1 and share 0.6, beat 0.5 becomes 0.6.
 */
#include "score/score.h"

#include <cmath>

namespace wc {

double Swing::Apply(double beat) const {
  const double whole = std::floor(beat / pair);
  const double within = beat / pair - whole;
  return pair * (whole + (within < 0.5 ? within * 2 * share : share + (within * 2 - 1) * (1 - share)));
}

}  // namespace wc
