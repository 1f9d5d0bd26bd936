#pragma once

#include "engine/scene/node.h"

namespace wc {

class Animator;
class Text;

// The notice that the first 2048 or 4096 has opened a larger classic board. It takes no input and goes by itself.
class ClassicModeClearPopup : public Component {
 public:
  Ref<Animator> animator;
  Ref<Text> completeNumber;
  Ref<Text> completeNumberDesc;
  Ref<Node> animalSpot;

  void Open(int number);

  void Update() override;

 private:
  bool isStart_ = false;
};

void BuildBoardSizeNotice(Node& root);

}  // namespace wc
