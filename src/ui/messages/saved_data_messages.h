#pragma once

#include <string>

#include "engine/scene/node.h"
#include "state/records/saved_data_report.h"

namespace wc {

// Tells the player, in the main scene, what the saved data report holds: a damaged file or a save that fails in a
// message, which asks to be read, and a save that works again in a toast.
class SavedDataMessages : public Component {
 public:
  void Update() override;

 private:
  int frames_ = 0;
};

// The text of a notice in the player's language.
std::string SavedDataMessage(const SavedDataNotice& notice);

}  // namespace wc
