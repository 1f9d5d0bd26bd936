/*
 * Serves the game's requests to the desktop: text goes to the clipboard, addresses and folders to
 * xdg-open through Launch, and the language comes from the locale variables. A true result from
 * opening means only that xdg-open was started.
 */
#include "platform/desktop/system/desktop_shell.h"

#include <SDL.h>

#include <algorithm>

#include "base/log.h"
#include "platform/desktop/system/environment.h"
#include "platform/desktop/system/launch.h"
#include "platform/web_address.h"

namespace wc {

bool DesktopShell::Share(const ShareMessage& message) {
  std::string lines;
  for (const std::string& line : {message.subject, message.text, message.address}) {
    // Empty parts leave no blank line: "Hi", "" and "address" become two lines.
    if (!lines.empty() && !lines.ends_with('\n') && !line.empty()) lines += '\n';
    lines += line;
  }
  return SDL_SetClipboardText(lines.c_str()) == 0;
}

bool DesktopShell::OpenAddress(std::string_view address) {
  if (IsWebAddress(address)) return Launch({"xdg-open", std::string(address)});
  if (!address.empty()) LogError("an address that is neither http nor https was not opened");
  return false;
}

bool DesktopShell::OpenFolder(const std::filesystem::path& folder) {
  // An absolute path cannot be taken for an option or an address.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::canonical(folder, error);
  // For a missing folder canonical gives an empty path, which is no directory, so nothing is
  // launched.
  return std::filesystem::is_directory(absolute, error) && Launch({"xdg-open", absolute.string()});
}

std::string DesktopShell::Language() const {
  // The first variable that yields a tag decides; "C" or "POSIX" ends the search with "en",
  // whatever the later ones say.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);  // "pt_BR.UTF-8", "sr_RS@latin", "ko:en"
    // "pt_BR.UTF-8" is cut to "pt_BR" and returned as "pt-BR"; "ko:en" gives "ko".
    std::string tag = locale.substr(0, locale.find_first_of(".@:"));
    if (tag.empty()) continue;
    if (tag == "C" || tag == "POSIX") break;
    std::ranges::replace(tag, '_', '-');
    return tag;
  }
  return "en";
}

}  // namespace wc
