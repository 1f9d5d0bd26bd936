#pragma once

namespace wc {

class Node;

enum class Mood { kWorried, kSad };

// Three animals that look over the ribbon of a popup's `panel` from behind it: trembling, or in tears.
void AddUpsetBand(Node& panel, Mood mood);

}  // namespace wc
