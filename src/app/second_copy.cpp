/*
 * Words the notice of a second copy from the stored settings and the phrases alone.
 */
#include "app/second_copy.h"

#include "engine/assets/phrases.h"
#include "engine/device.h"
#include "platform/stored_settings.h"

namespace wc {

SecondCopyNotice SecondCopyNoticeFor(const Folders& folders, std::string_view systemLanguage, int holderProcessId) {
  StoredSettings settings(StoredSettingsFile(folders));
  Phrases phrases(PhraseFolder(folders), settings, systemLanguage);
  // An id above 0 goes into the line as its argument; otherwise a line that names no process is
  // used.
  return {.line = holderProcessId > 0 ? phrases.Lookup("ALREADY_RUNNING_LINE_PROCESS", PhraseArguments(holderProcessId))
                                      : phrases.Lookup("ALREADY_RUNNING_LINE"),
          .title = phrases.Lookup("ALREADY_RUNNING_TITLE"),
          .text = phrases.Lookup("ALREADY_RUNNING_TEXT")};
}

}  // namespace wc
