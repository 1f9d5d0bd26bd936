#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/player/player.h"

namespace wc {

// A walk through every screen of the game, in each of its forms. It starts players of its own, so no other may exist
// meanwhile. A new screen gets a stop in the leg where it belongs (legs.h).
class Tour {
 public:
  // Called with the screen at rest. Its name is unique, and fit for a file.
  using Visitor = std::function<void(Player& player, const std::string& screen)>;

  // Throws PlayerError when a screen cannot be reached.
  static void Walk(const Language& language, IntVec2 windowSize, Visitor visit);

  // Ends the game so far, and starts a new player's in the tour's language and window.
  Player& Start(PlayerOptions options = {});
  // Lets the screen settle, and shows it to the visitor.
  void Stop(const std::string& screen, float settleSeconds = kSettleSeconds);
  // A stop, after which the back key is pressed.
  void StopAndBack(const std::string& screen);
  // Taps the control for a stop, and comes back.
  void Peek(std::string_view control, const std::string& screen);
  // A stop for each windowful of the scroll view in that popup.
  void StopAtEachPage(std::string_view popup, const std::string& screen);

 private:
  static constexpr float kSettleSeconds = 0.7f;

  Tour(const Language& language, IntVec2 windowSize, Visitor visit)
      : language_(language), windowSize_(windowSize), visit_(std::move(visit)) {}

  const Language& language_;
  IntVec2 windowSize_;
  Visitor visit_;
  std::optional<Player> player_;
};

}  // namespace wc
