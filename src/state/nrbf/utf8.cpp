#include "state/nrbf/utf8.h"

#include <cstdint>

namespace wc::nrbf {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Lead {
  size_t length;
  uint8_t secondLow, secondHigh;  // the range of the byte after the lead, which excludes overlong forms and surrogates
};

Lead LeadOf(uint8_t byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// How many bytes from the start make a whole character; otherwise, as a negative number, how many began one.
int Measure(std::string_view text) {
  const Lead lead = LeadOf(text[0]);
  if (lead.length == 0) return -1;
  for (size_t i = 1; i < lead.length; ++i) {
    const auto byte = static_cast<uint8_t>(i < text.size() ? text[i] : 0);
    const bool fits = i == 1 ? byte >= lead.secondLow && byte <= lead.secondHigh : byte >= 0x80 && byte <= 0xBF;
    if (!fits) return -static_cast<int>(i);
  }
  return static_cast<int>(lead.length);
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const int length = Measure(text);
    if (length > 0) {
      valid += text.substr(0, length);
    } else {
      valid += kReplacement;
    }
    text.remove_prefix(length > 0 ? length : -length);
  }
  return valid;
}

}  // namespace wc::nrbf
