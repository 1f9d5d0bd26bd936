#pragma once

namespace wc {

class Node;

// Shown while the hammer is armed. It leaves the board and the other items within reach.
void BuildHammerHint(Node& root);

}  // namespace wc
