#pragma once

#include <string>

namespace wc {

// True when the address names this computer, which needs neither a network nor a proxy.
bool IsLoopback(const std::string& address);

// True when some interface other than loopback is connected and has an address.
bool HasNetwork();

}  // namespace wc
