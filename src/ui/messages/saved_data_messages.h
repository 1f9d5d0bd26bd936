#pragma once

#include <deque>
#include <string>

#include "engine/scene/node.h"
#include "state/records/saved_data_report.h"

namespace wc {

// Tells the player, in the main scene, what the saved data report holds: a damaged file or a save that fails in a
// message, which asks to be read, and a save that works again in a toast. The toasts come one at a time, each once no
// message is open and the toast before it has gone, and a file that fails again takes back its toast that waits.
class SavedDataMessages : public Component {
 public:
  void Update() override;

 private:
  void Tell(const SavedDataNotice& notice);

  int frames_ = 0;
  std::deque<SavedFile> worksAgain_;  // not told yet, oldest first
};

// The text of a notice in the player's language.
std::string SavedDataMessage(const SavedDataNotice& notice);

}  // namespace wc
