/*
 * Keeps two phrase tables in memory, English and the current language, and answers a lookup from
 * the current one first, then from English, then with the key itself. A switch of language reloads
 * the current table, stores the choice and only then raises `onChange`, so listeners already get
 * the new texts.
 */
#include "engine/assets/phrases.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files.h"
#include "platform/stored_settings.h"

namespace wc {
namespace {

constexpr std::string_view kLanguageSetting = "LANGUAGE";

std::string Fill(std::string_view pattern, std::span<const std::string> arguments) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool isBraced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    // A character below '0' wraps to a huge index, so braces without a matching argument stay as
    // written: "{0}/{1}" with the one argument "3" gives "3/{1}".
    const std::size_t index = isBraced ? pattern[i + 1] - '0' : arguments.size();
    if (index < arguments.size()) {
      text += arguments[index];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace

std::filesystem::path PhraseFolder(const Folders& folders) { return folders.assets / "phrases"; }

Phrases::Phrases(std::filesystem::path folder, StoredSettings& settings, std::string_view systemLanguage)
    : folder_(std::move(folder)), settings_(settings), english_(ReadTable(LanguageNamed("English"))) {
  // English is the fallback for the other tables, so there is no running without it.
  if (english_.empty()) throw std::runtime_error(fmt::format("cannot read {}", (folder_ / "English.json").string()));
  Use(LanguageNamed(settings.GetString(kLanguageSetting, LanguageForSystemTag(systemLanguage).name)));
}

void Phrases::SetLanguage(std::string_view name) {
  Use(LanguageNamed(name));
  // Stores the name of the language found, so an unknown name is saved as English.
  settings_.SetString(kLanguageSetting, language_->name);
  onChange.Emit();
}

std::string Phrases::Lookup(std::string_view key, std::span<const std::string> arguments) {
  if (const auto own = current_.find(key); own != current_.end()) return Fill(own->second, arguments);
  missing_.emplace(key);
  const auto english = english_.find(key);
  return Fill(english == english_.end() ? key : english->second, arguments);
}

Phrases::Table Phrases::ReadTable(const Language& language) const {
  const auto text = ReadFile(folder_ / fmt::format("{}.json", language.name));
  // With exceptions off, a missing or malformed file yields a value that is not an object, and so
  // an empty table.
  const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
  Table table;
  if (!json.is_object()) return table;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) table.emplace(key, value);
  }
  return table;
}

void Phrases::Use(const Language& language) {
  language_ = &language;
  current_ = ReadTable(language);
  if (current_.empty()) LogError(fmt::format("cannot read the {} phrases; showing English", language.name));
}

}  // namespace wc
