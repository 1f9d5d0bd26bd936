#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/current.h"
#include "engine/assets/languages.h"
#include "engine/scene/signal.h"
#include "platform/folders.h"

namespace wc {

class StoredSettings;

// Where the phrase tables lie among the assets.
std::filesystem::path PhraseFolder(const Folders& folders);

// The player-facing texts by key, in the language that the player has chosen.
class Phrases : public Current<Phrases> {
 public:
  // Throws std::runtime_error when the English table cannot be read.
  Phrases(std::filesystem::path folder, StoredSettings& settings, std::string_view systemLanguage);

  const Language& language() const { return *language_; }
  // Remembers the choice and raises `onChange`. An unknown name chooses English.
  void SetLanguage(std::string_view name);
  Signal<> onChange;

  // The text with "{0}", "{1}" and so on replaced. A key that the table lacks is taken from the English one; a key
  // that both lack stands for itself.
  std::string Lookup(std::string_view key, std::span<const std::string> arguments = {});

  // The keys that the current language's table was asked for in vain.
  const std::set<std::string>& missing() const { return missing_; }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  Table ReadTable(const Language& language) const;
  void Use(const Language& language);

  std::filesystem::path folder_;
  StoredSettings& settings_;
  const Language* language_ = nullptr;
  Table english_;
  Table current_;
  std::set<std::string> missing_;
};

template <class... Args>
std::vector<std::string> PhraseArguments(const Args&... arguments) {
  return {fmt::format("{}", arguments)...};
}

// The text as it is now. A label that should follow a change of language uses `Text::SetPhrase` instead.
template <class... Args>
std::string Phrase(std::string_view key, const Args&... arguments) {
  return Phrases::Get().Lookup(key, PhraseArguments(arguments...));
}

}  // namespace wc
