/*
 * Draws an index in proportion to its weight, counting negative weights as zero.
 */
#include "base/random.h"

#include <algorithm>

namespace wc {

int Random::Weighted(std::span<const int> weights) {
  std::uint64_t total = 0;
  for (int weight : weights) total += std::max(weight, 0);
  if (total == 0) return -1;

  // With weights 2, 0, 3, ticket 1 gives index 0 and tickets 2 to 4 give index 2.
  auto ticket = static_cast<std::int64_t>(Next() % total);
  int index = 0;
  while ((ticket -= std::max(weights[index], 0)) >= 0) ++index;
  return index;
}

}  // namespace wc
