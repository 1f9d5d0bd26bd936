/*
 * Checks the form of an address by its characters alone, without looking anything up.
 */
#include "platform/web_address.h"

#include <strings.h>

#include <algorithm>

namespace wc {

bool IsWebAddress(std::string_view address) {
  // Unsigned, because bytes above 0x7f could be negative as plain char and would then count as
  // control characters.
  if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0) {
      return address.find_first_of("/\\?#:", scheme.size()) != scheme.size();
    }
  }
  return false;
}

}  // namespace wc
