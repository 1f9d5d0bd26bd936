/*
 * Cuts a text into the stretches that a line should keep whole. `FindUnits` walks it once with a
 * window of three characters and asks `EndsUnit` whether a unit stops after the middle one. The
 * same walk notes whether the script of that kind of unit occurs at all; if not, the result is
 * thrown away.
 */
#include "engine/draw/text/line_breaks.h"

#include <glib.h>

#include <string_view>

namespace wc {
namespace {

constexpr std::u32string_view kClauseMarks = U"、。，！？：；";
// What most Japanese particles and verb forms end in.
constexpr std::u32string_view kPhraseEndings = U"はがにでとのもへやらてたなくばる";

struct Neighbours {
  gunichar beforeLast, last, next;
};

bool IsAmong(gunichar character, std::u32string_view set) { return set.find(character) != set.npos; }
bool IsIn(gunichar character, GUnicodeScript script) { return g_unichar_get_script(character) == script; }

// Han alone does not count for phrases, so a purely Chinese text has none.
bool IsWrittenInUnits(gunichar character, TextUnit unit) {
  if (unit == TextUnit::kWord) return IsIn(character, G_UNICODE_SCRIPT_HANGUL);
  if (IsIn(character, G_UNICODE_SCRIPT_HIRAGANA) || IsIn(character, G_UNICODE_SCRIPT_KATAKANA)) return true;
  return unit == TextUnit::kClause && (IsIn(character, G_UNICODE_SCRIPT_HAN) || IsIn(character, G_UNICODE_SCRIPT_THAI));
}

bool EndsClause(Neighbours at) {
  if (IsAmong(at.last, kClauseMarks)) return true;
  // Thai also sets numbers and foreign names off with spaces.
  return at.last == ' ' && !g_unichar_isdigit(at.beforeLast) && IsIn(at.next, G_UNICODE_SCRIPT_THAI);
}

// Without a dictionary, a new word is only certain where the hiragana stop.
bool EndsPhrase(Neighbours at) {
  if (IsAmong(at.last, kClauseMarks) || IsAmong(at.last, U"を・")) return true;
  // In "私は学生" a phrase ends after は, as 学 is not hiragana; before more hiragana or a closing
  // bracket it goes on.
  return IsAmong(at.last, kPhraseEndings) && g_unichar_isalnum(at.next) && !IsIn(at.next, G_UNICODE_SCRIPT_HIRAGANA);
}

bool EndsUnit(Neighbours at, TextUnit unit) {
  if (at.next == 0) return true;
  if (unit == TextUnit::kWord) return at.last == ' ';
  return unit == TextUnit::kPhrase ? EndsPhrase(at) : EndsClause(at);
}

}  // namespace

// For "가 나" and `kWord` the result is {0, 3} and {4, 7}: offsets are in bytes, and the space that
// ends a unit is left out of it.
std::vector<ByteRange> FindUnits(const std::string& text, TextUnit unit) {
  std::vector<ByteRange> units;
  std::size_t begin = 0;
  bool isInScript = false;
  Neighbours at{0, 0, g_utf8_get_char(text.c_str())};
  for (const char* next = text.c_str(); at.next != 0;) {
    const std::size_t start = next - text.c_str();
    next = g_utf8_next_char(next);
    at = {at.last, at.next, g_utf8_get_char(next)};
    isInScript = isInScript || IsWrittenInUnits(at.last, unit);
    // A line feed ends a unit of any kind, so none reaches across two paragraphs.
    if (at.last != '\n' && !EndsUnit(at, unit)) continue;
    const std::size_t end = next - text.c_str();
    units.push_back({begin, g_unichar_isspace(at.last) ? start : end});
    begin = end;
  }
  if (!isInScript) units.clear();
  return units;
}

}  // namespace wc
