/*
 * Finds entries of `kLanguages` by name or by system tag. A failed search gives the table's last
 * entry, so English must stay last.
 */
#include "engine/assets/languages.h"

#include <algorithm>

namespace wc {
namespace {

const Language& Find(std::string_view Language::*member, std::string_view value) {
  const auto found = std::ranges::find(kLanguages, value, member);
  return found == kLanguages.end() ? kLanguages.back() : *found;
}

}  // namespace

const Language& LanguageNamed(std::string_view name) { return Find(&Language::name, name); }

const Language& LanguageForSystemTag(std::string_view tag) {
  // "pt-BR" is looked up as "pt"; only Chinese needs the rest of the tag, where "zh-Hant-HK" gives
  // "zh-TW" and plain "zh" gives "zh-CN".
  const std::string_view spoken = tag.substr(0, tag.find('-'));
  if (spoken != "zh") return Find(&Language::tag, spoken);
  const bool isTraditional = tag == "zh-TW" || tag == "zh-HK" || tag == "zh-MO" || tag.starts_with("zh-Hant");
  return Find(&Language::tag, isTraditional ? "zh-TW" : "zh-CN");
}

}  // namespace wc
