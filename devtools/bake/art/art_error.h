#pragma once

#include <stdexcept>

namespace wc {

// A drawing cannot be baked. The message tells its artist what to mend.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wc
