/*
 * Performs one HTTP request with libcurl on the calling thread and turns the outcome into a reply
 * with either a body or an error text. Transfer sets up an easy handle, and Perform drives it
 * through a multi handle so that a stop from another thread can interrupt the wait. The handle
 * only points to the body buffer, the header list and the request's content, so these must outlive
 * the transfer.
 */
#include "platform/desktop/online/http/transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "platform/desktop/online/http/reachability.h"
#include "platform/web_address.h"

namespace wc {
namespace {

// Applied to redirects as well, so a server cannot lead the transfer on to a file or another
// scheme.
constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

// The integral_constant converts to the function it holds, so it can be called as a deleter
// without storing a pointer.
template <typename T, auto Free>
using CurlPtr = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

struct BoundedBody {
  std::size_t limit;
  std::string bytes;
};

// Taking fewer bytes than offered ends the transfer.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* target) {
  // Bytes are added only when they fit, so the subtraction cannot wrap. With a limit of 10 and 8
  // held, an offer of 3 exceeds the remaining 2 and returns 0, which libcurl reports as
  // CURLE_WRITE_ERROR.
  auto& body = *static_cast<BoundedBody*>(target);
  if (count > body.limit - body.bytes.size()) return 0;
  body.bytes.append(data, count);
  return count;
}

void SetDestination(CURL* easy, const JsonRequest& request) {
  curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The asterisk matches all hosts, which turns off a proxy set in the environment.
  if (IsLoopback(request.address)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeOut.count()));
  // Keeps libcurl from using signals for time-outs, which does not go well with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // does not wait for a name look-up that hangs
}

void SetContent(CURL* easy, const JsonRequest& request, curl_slist* headers) {
  const bool hasBody = !request.body.empty();
  if (hasBody) {
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    // By default libcurl follows a 301 or 302 after a POST with a GET, losing the body.
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
  }
  // Overrides the method only where it differs from what libcurl would choose: a PUT with a body
  // or a POST without one needs it, a plain GET does not.
  if (request.method != (hasBody ? "POST" : "GET")) {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
}

// Like curl_easy_perform, but ends at once when asked to stop.
CURLcode Perform(CURL* easy, std::stop_token stop) {
  const CurlPtr<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  // Declared after the multi handle, so it is destroyed first and cannot wake a handle already
  // freed. If the stop came earlier, it runs right here.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), easy);
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
  }
  int messagesLeft = 0;
  const CURLMsg* end = curl_multi_info_read(multi.get(), &messagesLeft);
  // There is no message when the loop ended before the transfer did, as after a stop. The result
  // is copied now because removing the handle invalidates the message.
  const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

}  // namespace

HttpReply Transfer(const JsonRequest& request, std::size_t maxReplyBytes, std::stop_token stop) {
  if (!IsWebAddress(request.address)) return {.error = "not an http or https address"};

  BoundedBody body{maxReplyBytes};
  const CurlPtr<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
  const CurlPtr<CURL, curl_easy_cleanup> easy(curl_easy_init());
  SetDestination(easy.get(), request);
  SetContent(easy.get(), request, headers.get());
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

  const CURLcode result = Perform(easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return {.error = "the reply is too large"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  // Redirects have been followed by now, so this is the status of the last response.
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return {.error = fmt::format("HTTP status {}", status)};
  return {.body = std::move(body.bytes)};
}

}  // namespace wc
