#pragma once

namespace wc {

// How far the animal of a value slot has come toward its super form.
struct CostumeProgress {
  int made = 0;  // over all classic games
  int goal = 0;

  static CostumeProgress OfSlot(int slot);

  bool IsEarned() const { return made >= goal; }
  // Rounded down, from 0 to 100.
  int Percent() const;
};

}  // namespace wc
