#pragma once

namespace wc {

struct GameDataObject;

// Throws std::runtime_error, naming the row, for the first thing that a reader of the tables could not rely on.
void CheckGameData(const GameDataObject& data);

}  // namespace wc
