#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/online/http_client.h"

namespace wc::Ostrel {

// Speaks to the maker's web API, whose address is the setting `APIURI`. There is one for the whole process.
class NetworkHelper : public Component {
 public:
  using OnComplete = std::function<void(const std::string& text)>;
  static constexpr char kError[] = "error";

  // `url` is the request's name. `onComplete` gets the reply's body or `kError`, exactly once: before this returns
  // when there is no connection, and otherwise in a later frame.
  static void Request(const std::string& url, std::string method, std::string bodyJsonString, OnComplete onComplete);
  // False also while the API has no address.
  static bool IsInternetConnection();

  // Between a text and the Base64 of its encrypted bytes. Nothing for a key that is not 32 bytes long.
  static std::optional<std::string> AES_encrypt(const std::string& Input, const std::string& key);
  static std::optional<std::string> AES_decrypt(const std::string& Input, const std::string& key);

 private:
  static Sequence Exchange(JsonRequest request, OnComplete onComplete);
};

}  // namespace wc::Ostrel
