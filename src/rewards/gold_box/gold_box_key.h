#pragma once

namespace wc {

inline constexpr char kGoldBoxOpenKey[] = "GOLDBOXOPEN";  // stored: 1 while a collected key waits to be used
// Stored before the key: the score of the turn that merged it. A saved game of a lower score still shows that key on
// its board, though the key has been stored already.
inline constexpr char kStoredKeyScoreKey[] = "GOLDBOXKEYSCORE";

// The key of an open gold box stays stored until the box pays or is closed unopened, so that a crash at any moment
// leaves either the key or its gold, never neither and never both.

// Pays the box: the gold and a note of it in one write of the profile, then the stored key is used up.
void PayGoldBox(int gold);
// A box closed unopened uses up its key and pays nothing.
void SpendGoldBoxKey();
// Uses up a key that the profile says it has paid, which a crash kept from being used up. Before the key is read.
void ForgetPaidGoldBoxKey();

}  // namespace wc
