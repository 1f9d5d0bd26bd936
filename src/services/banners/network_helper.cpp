/*
 * Sends JSON requests to the web API and hands the caller the reply's body or the error text.
 * Request checks the connection and starts Exchange as a sequence on the process-wide component,
 * where it outlives the caller's scene. The AES functions serve a logged round trip here and leave
 * the request as it is.
 */
#include "services/banners/network_helper.h"

#include "engine/device.h"
#include "platform/online/crypto.h"
#include "platform/online/online_services.h"
#include "services/banners/process_wide.h"

namespace wc::Ostrel {
namespace {

OnlineServices& Online() { return Device::Get().online; }

void LogRoundTrip(const std::string& body) {
  const std::string& key = Online().settings.roundTripKey;
  const std::optional<std::string> encrypted = NetworkHelper::AES_encrypt(body, key);
  if (!encrypted) return;
  Log(*encrypted);
  Log(NetworkHelper::AES_decrypt(*encrypted, key).value_or(NetworkHelper::kError));
}

}  // namespace

void NetworkHelper::Request(const std::string& url, std::string method, std::string bodyJsonString,
                            OnComplete onComplete) {
  if (!IsInternetConnection()) return onComplete(kError);
  JsonRequest request{std::move(method), Online().settings.APIURI + "/api/" + url, std::move(bodyJsonString)};
  // Both arguments are moved into the coroutine's own parameters, because it goes on running after
  // this function's variables have ended.
  ProcessWide<NetworkHelper>("NetworkHelper").StartSequence(Exchange(std::move(request), std::move(onComplete)));
}

bool NetworkHelper::IsInternetConnection() { return Online().http->IsReachable(Online().settings.APIURI); }

Sequence NetworkHelper::Exchange(JsonRequest request, OnComplete onComplete) {
  LogRoundTrip(request.body);
  // Shared with the HTTP callback, which then still has a valid place to write if the sequence
  // ends before the reply comes.
  const auto answer = std::make_shared<std::optional<HttpReply>>();
  Online().http->Send(request, [answer](const HttpReply& reply) { *answer = reply; });
  co_await Until([&] { return answer->has_value(); });

  const HttpReply& reply = **answer;
  if (!reply.Succeeded()) {
    Log("Something went wrong, and returned error: " + reply.error);
    onComplete(kError);
    co_return;
  }
  Log("Response: " + reply.body);
  // A body is handed over one frame after it was noticed, whereas an error is handed over at once.
  co_await NextFrame();
  onComplete(reply.body);
}

std::optional<std::string> NetworkHelper::AES_encrypt(const std::string& Input, const std::string& key) {
  const std::optional<std::string> bytes = AesEncrypt(Input, key);
  // Encrypted bytes are not text, hence the Base64. AES_decrypt undoes the two steps in reverse
  // order and gives nothing if either fails.
  return bytes ? std::optional(EncodeBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> NetworkHelper::AES_decrypt(const std::string& Input, const std::string& key) {
  const std::optional<std::string> bytes = DecodeBase64(Input);
  return bytes ? AesDecrypt(*bytes, key) : std::nullopt;
}

}  // namespace wc::Ostrel
