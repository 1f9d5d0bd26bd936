#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "support/common/eventually.h"

namespace wc {

// Serves on a free port of this machine for as long as it lives. Give it its routes before the first request.
template <typename Server = httplib::Server>
class LoopbackServer {
 public:
  explicit LoopbackServer(auto... arguments)
      : routes(arguments...),
        port_(routes.bind_to_any_port("127.0.0.1")),
        thread_([this] { routes.listen_after_bind(); }) {
    Eventually([this] { return routes.is_running(); });
  }
  ~LoopbackServer() { routes.stop(); }

  std::string Address(const std::string& path = "") const {
    const std::string scheme = std::is_same_v<Server, httplib::Server> ? "http" : "https";
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

  Server routes;

 private:
  int port_;
  std::jthread thread_;
};

}  // namespace wc
