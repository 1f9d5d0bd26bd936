/*
 * Turns a string with tags into spans that each carry their own colour and size, or name a sprite.
 * The bytes are made valid UTF-8 first; then the reader alternates between plain text and tags,
 * with open colours and sizes on two stacks whose tops apply to what follows. A tag that it cannot
 * read stays in the text as written.
 */
#include "engine/draw/text/markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

namespace wc {
namespace {

constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 8;

std::string ValidUtf8(std::string_view text) {
  // An empty view may hold a null pointer, which GLib would not turn into a string.
  if (text.empty()) return {};
  char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string copy = valid;
  g_free(valid);
  return copy;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The digits must fill the whole view: "", "12a", "-1" and a number too large for `unsigned` all
// give nothing.
std::optional<unsigned> WholeNumber(std::string_view digits, int base) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  if (error != std::errc{} || end != digits.end()) return std::nullopt;
  return value;
}

// Good for one `Read`, which moves the spans out. The first entry of each stack is never popped,
// so `back()` is always valid.
class MarkupReader {
 public:
  explicit MarkupReader(float baseSize) : baseSize_(baseSize) {}

  std::vector<TextSpan> Read(std::string_view text) {
    for (std::size_t open; (open = text.find('<')) != text.npos;) {
      AddText(text.substr(0, open));
      text.remove_prefix(open + 1);
      // Looking for either bracket lets a stray "<" pass as text: in "a < b <size=50%>" the first
      // one meets another "<" before any ">", and the real tag is still found.
      const std::size_t close = text.find_first_of("<>");
      if (close != text.npos && text[close] == '>' && ApplyTag(text.substr(0, close))) {
        text.remove_prefix(close + 1);
      } else {
        AddText("<");
      }
    }
    AddText(text);
    return std::move(spans_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (TakePrefix(tag, "color=#")) return OpenColor(tag);
    if (TakePrefix(tag, "size=")) return OpenSize(tag);
    if (TakePrefix(tag, "sprite=")) return AddSprite(tag);
    if (tag == "/color" && colors_.size() > 1) colors_.pop_back();
    if (tag == "/size" && scales_.size() > 1) scales_.pop_back();
    // True even when nothing was open, so that the stray closing tag disappears instead of being
    // shown.
    return tag == "/color" || tag == "/size";
  }

  bool OpenColor(std::string_view digits) {
    const auto rgb = WholeNumber(digits, 16);
    if (!rgb || digits.size() != 6) return false;
    colors_.push_back(Rgb(*rgb));
    return true;
  }

  bool OpenSize(std::string_view value) {
    const bool isPercent = value.ends_with('%');
    const auto number = WholeNumber(value.substr(0, value.size() - isPercent), 10);
    if (!number) return false;
    // Both forms are relative to the text's own size, not to an enclosing tag: "150%" gives 1.5,
    // and so does "48" at a base size of 32. The lower bound keeps a base size of 0 from dividing
    // by zero.
    const float whole = isPercent ? 100 : std::max(baseSize_, 0.001f);
    scales_.push_back(std::clamp(*number / whole, kSmallestScale, kLargestScale));
    return true;
  }

  bool AddSprite(std::string_view name) {
    if (!name.empty()) spans_.push_back({.sprite = std::string(name), .scale = scales_.back()});
    return !name.empty();
  }

  void AddText(std::string_view text) {
    if (text.empty()) return;
    // Text that continues in the same look joins the last span, so "a<b" comes out as one span
    // although it arrives in three parts.
    const bool continues = !spans_.empty() && spans_.back().sprite.empty() && spans_.back().color == colors_.back() &&
                           spans_.back().scale == scales_.back();
    if (!continues) spans_.push_back({.color = colors_.back(), .scale = scales_.back()});
    spans_.back().text += text;
  }

  float baseSize_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<float> scales_{1.f};
  std::vector<TextSpan> spans_;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text, float baseSize) {
  return MarkupReader(baseSize).Read(ValidUtf8(text));
}

}  // namespace wc
