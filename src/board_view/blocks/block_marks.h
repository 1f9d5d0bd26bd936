#pragma once

namespace wc {

class Node;
class Panel_Script;

// Adds the badges, the vine, the leaves and the key to a block view whose head is built.
void AddBlockMarks(Node& figure, Panel_Script& view);

}  // namespace wc
