#pragma once

#include <functional>
#include <set>
#include <string>

#include "base/random.h"
#include "support/player/player.h"

namespace wc {

// Uses the game at random, also in the middle of its animations, and checks that it comes to no harm.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  std::function<void()> afterEvent;  // called after each event, once its checks have passed

  // Throws PlayerError when gold, an item count or the unspent stars fall below zero, when a picture or phrase is
  // missing, and when the main menu can no longer be reached.
  void Play(int events);

  // The events played and the popup kinds seen, on one line.
  std::string Summary() const;

 private:
  // What it is up to for a few hundred events. Only a patient monkey ever finishes a game.
  enum class Mood { kFrantic, kCurious, kPlayful };

  void Act();
  void TapControl(bool twice);
  void Disturb();
  void Pause();
  void CheckBooks() const;
  void NotePopups();
  void ReturnToMainMenu();
  Vec2 AnyPoint();

  Player& player_;
  Random random_;
  Mood mood_ = Mood::kCurious;
  int played_ = 0;
  std::set<std::string> popupsSeen_;
};

}  // namespace wc
