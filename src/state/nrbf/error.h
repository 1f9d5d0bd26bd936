#pragma once

#include <stdexcept>

namespace wc::nrbf {

// What is wrong with a stream or a JSON text, in one line. The only exception that bad input raises.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wc::nrbf
