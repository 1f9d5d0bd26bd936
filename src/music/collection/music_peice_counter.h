#pragma once

#include <string>

#include "engine/scene/node.h"

namespace wc {

class Text;

// Shows "2/5" for the music pieces of one kind that the player has and needs, whenever its node is shown.
class MusicPeiceCounter : public Component {
 public:
  std::string musicID;  // names both the profile's counter and the game setting
  Ref<Text> counter;

  void OnEnable() override;
};

}  // namespace wc
