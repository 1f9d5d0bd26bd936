#pragma once

#include "platform/shell.h"

namespace wc {

// Opens through xdg-open and shares through the clipboard, which needs the window to be open.
class DesktopShell : public Shell {
 public:
  bool Share(const ShareMessage& message) override;
  bool OpenAddress(std::string_view address) override;
  bool OpenFolder(const std::filesystem::path& folder) override;
  std::string Language() const override;
};

}  // namespace wc
