#pragma once

#include <string_view>

namespace wc {

// True for an http or https address that has a host and holds no space or control character.
bool IsWebAddress(std::string_view address);

}  // namespace wc
