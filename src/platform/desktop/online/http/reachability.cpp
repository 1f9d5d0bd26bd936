/*
 * Answers from the address text and the system's interface list, without sending anything or
 * looking up a name. A network found here does not prove that a given host answers.
 */
#include "platform/desktop/online/http/reachability.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace wc {
namespace {

std::string HostOf(const std::string& address) {
  CURLU* url = curl_url();
  char* found = nullptr;
  if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK) curl_url_get(url, CURLUPART_HOST, &found, 0);
  // An address that does not parse leaves the pointer null; the host is then empty and matches no
  // loopback name.
  std::string host = found ? found : "";
  curl_free(found);
  curl_url_cleanup(url);
  return host;
}

bool IsConnected(const ifaddrs& interface) {
  // One comparison asks for two things: running must be set and loopback clear. An interface may
  // also come without an address.
  if (!interface.ifa_addr || (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) return false;
  return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

bool IsLoopback(const std::string& address) {
  const std::string host = HostOf(address);
  // libcurl gives an IPv6 host with its brackets.
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // unknown, so worth a try
  const ifaddrs* interface = first;
  while (interface && !IsConnected(*interface)) interface = interface->ifa_next;
  const bool found = interface != nullptr;
  freeifaddrs(first);
  return found;
}

}  // namespace wc
