/*
 * Turns a tagged board dump into lines of spans in one pass. The current colour and tab column are
 * carried along, and a new span starts when either differs from the last span's. Tags do not nest:
 * a closing tag returns to no colour, and a colour left open runs on over line ends.
 */
#include "tools/tester/result_text.h"

#include <map>

namespace wc {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

std::optional<Color> ColorNamed(std::string_view name) {
  static const std::map<std::string_view, Color> kColors = {
      {"orange", Rgb(0xffa500)}, {"brown", Rgb(0xcf8a5b)}, {"darkblue", Rgb(0x7388ff)},  {"fuchsia", Rgb(0xff5cff)},
      {"green", Rgb(0x3fb950)},  {"grey", Rgb(0x9a9a9a)},  {"lightblue", Rgb(0xadd8e6)}, {"lime", Rgb(0x8cff3c)},
      {"maroon", Rgb(0xd1607a)}, {"olive", Rgb(0xb5b534)}, {"purple", Rgb(0xb77bff)},    {"red", Rgb(0xff5252)},
      {"silver", Rgb(0xc0c0c0)}, {"white", kWhite}};
  const auto found = kColors.find(name);
  // An unknown name gives no colour, just like text outside a tag.
  return found == kColors.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::vector<ResultLine> ParseResultText(std::string_view text) {
  // There is at least one line, even for an empty text; "a\n" gives two, the second empty.
  std::vector<ResultLine> lines(1);
  std::optional<Color> color;
  int column = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    // An opening tag with no '>' after it is kept as plain text.
    if (const std::size_t end = rest.starts_with(kOpen) ? rest.find('>') : rest.npos; end != rest.npos) {
      color = ColorNamed(rest.substr(kOpen.size(), end - kOpen.size()));
      // Stops on the '>', and the loop's own step passes it: in "<color=red>X" `at` goes to 10,
      // then to 11, the X.
      at += end;
    } else if (rest.starts_with(kClose)) {
      color.reset();
      at += kClose.size() - 1;
    } else if (rest[0] == '\n') {
      lines.emplace_back();
      column = 0;
    } else if (rest[0] == '\t') {
      ++column;
    } else if (rest[0] != '\r') {
      ResultLine& line = lines.back();
      if (line.empty() || line.back().color != color || line.back().column != column)
        line.push_back({"", color, column});
      line.back().text += rest[0];
    }
  }
  return lines;
}

}  // namespace wc
