#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace wc {

inline constexpr char kHighScoreKey[] = "HighScore";  // the stored best classic score

// What the stage result and the classic result have in common: their fanfare, and the rate prompt that may come between
// them and the way on.
class ResultScreen : public Component {
 public:
  // Opens the rate prompt when it is armed, and hands it `complete`.
  bool ShowRating(std::function<void(bool)> complete);

 protected:
  // Counts this result, arms the rate prompt when it is due, and takes over the menu state.
  void Announce();
  // Stops the music and reports the choice; false when the game is being left already.
  bool BeginLeaving(const char* place, const char* choice);
  // When true, this popup is gone and the prompt will run `finalStep`.
  bool YieldToRating(std::function<void()> finalStep);

 private:
  bool isShowRatingWindow = false;
};

}  // namespace wc
