#pragma once

namespace wc {

class Node;

// The level editor and the stage tester. The window turns landscape for them, and back for Play.
void BuildMapEditorScene(Node& root);

}  // namespace wc
