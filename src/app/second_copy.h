#pragma once

#include <string>
#include <string_view>

#include "platform/folders.h"

namespace wc {

// What a copy of the game says when another one already plays on the same progress.
struct SecondCopyNotice {
  std::string line;   // for the terminal
  std::string title;  // and text of the desktop notice
  std::string text;
};

// In the language that the player chose, or else the system's, read as the game reads them at its start but with
// nothing started. `holderProcessId` is 0 when it cannot be told. Throws std::runtime_error when the phrases cannot
// be read.
SecondCopyNotice SecondCopyNoticeFor(const Folders& folders, std::string_view systemLanguage, int holderProcessId);

}  // namespace wc
