#pragma once

namespace wc {

// A part of the main scene that is set up once for each game, while the overlay covers the screen.
class IInit {
 public:
  virtual void Init() = 0;

 protected:
  ~IInit() = default;
};

}  // namespace wc
