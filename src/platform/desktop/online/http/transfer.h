#pragma once

#include <stop_token>

#include "platform/online/http_client.h"

namespace wc {

// Makes one request and waits for its end, its time-out or the stop. An empty body sends no content.
HttpReply Transfer(const JsonRequest& request, std::size_t maxReplyBytes, std::stop_token stop);

}  // namespace wc
