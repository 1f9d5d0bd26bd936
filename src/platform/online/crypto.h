#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wc {

// AES-256 in CBC mode with PKCS7 padding and a zero initialization vector, which is not fit to keep a secret.
// Nothing for a key that is not 32 bytes long, or for bytes that do not decrypt.
std::optional<std::string> AesEncrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string EncodeBase64(std::string_view bytes);
// Nothing unless the text is padded Base64 and nothing else.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace wc
