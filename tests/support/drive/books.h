#pragma once

#include <string>

namespace wc {

// What a kill of the game must neither lose nor pay twice, on one line of `key=value` words: the profile's gold, items,
// music sets, stars and stage clears; the day's paid missions and whether the share would pay; the classic game in
// play once its turn has settled, and the result on screen. A word that cannot be known now reads "?".
std::string Books();

// The same, with `saved=` for the classic game that the next entry to classic play would resume.
std::string BooksWithSavedGame();

}  // namespace wc
