#pragma once

#include <cstddef>

#include "state/nrbf/error.h"

namespace wc::nrbf {

// Each about a hundred times what the profile of a player who has finished the game needs.
inline constexpr size_t kMaxStreamBytes = 16 << 20;
inline constexpr size_t kMaxValues = 1'200'000;
inline constexpr size_t kMaxTextBytes = 2 << 20;

// Bounds the work on one input where its size does not: shared references and runs of nulls let a few bytes stand
// for any amount of data.
class Budget {
 public:
  explicit Budget(size_t amount) : left_(amount) {}

  void Spend(size_t amount) {
    if (amount > left_) throw Error("holds more data than any record of the game");
    left_ -= amount;
  }

 private:
  size_t left_;
};

}  // namespace wc::nrbf
