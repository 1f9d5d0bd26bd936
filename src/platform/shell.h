#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wc {

struct ShareMessage {
  std::string subject;
  std::string text;
  std::string address;

  bool operator==(const ShareMessage&) const = default;
};

// The system around the game: other applications and the user's preferences. No call waits for anything.
class Shell {
 public:
  virtual ~Shell() = default;

  // True when the message is on the clipboard; telling the player so is up to the caller.
  virtual bool Share(const ShareMessage& message) = 0;

  // Refuses anything but an http or https address. True when the browser was asked.
  virtual bool OpenAddress(std::string_view address) = 0;
  virtual bool OpenFolder(const std::filesystem::path& folder) = 0;

  // The user's language as a tag such as "ko" or "pt-BR"; "en" when none is set.
  virtual std::string Language() const = 0;
};

}  // namespace wc
