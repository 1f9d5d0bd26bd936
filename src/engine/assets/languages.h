#pragma once

#include <array>
#include <string_view>

namespace wc {

struct Language {
  std::string_view name;     // of its phrase table, and as it is stored
  std::string_view tag;      // for the typesetter
  std::string_view ownName;  // what its speakers call it
};

// In the order of the language popup's buttons.
inline constexpr std::array<Language, 14> kLanguages{{
    {"Korean", "ko", "한국어"},
    {"Japanese", "ja", "日本語"},
    {"French", "fr", "Français"},
    {"Russian", "ru", "Русский"},
    {"Portuguese", "pt", "Português"},
    {"Dutch", "nl", "Nederlands"},
    {"Spanish", "es", "Español"},
    {"Thai", "th", "ไทย"},
    {"Italian", "it", "Italiano"},
    {"Indonesian", "id", "Bahasa Indonesia"},
    {"Vietnamese", "vi", "Tiếng Việt"},
    {"ChineseSimplified", "zh-CN", "简体中文"},
    {"ChineseTraditional", "zh-TW", "繁體中文"},
    {"English", "en", "English"},
}};

// Both give English for what they do not know.
const Language& LanguageNamed(std::string_view name);
const Language& LanguageForSystemTag(std::string_view tag);

}  // namespace wc
