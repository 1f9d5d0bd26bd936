/*
 * Wraps OpenSSL for AES-256 in CBC mode, MD5 in hex, and Base64. Both AES calls go through Aes and
 * differ only in Direction. AES and Base64 decoding return nothing on failure, while a missing MD5
 * calls Fatal.
 */
#include "platform/online/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

#include "base/log.h"

namespace wc {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

// The values are those that EVP_CipherInit expects.
enum class Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<std::string> Aes(std::string_view bytes, std::string_view key, Direction direction) {
  // OpenSSL reads 32 bytes of key without knowing its length, so a shorter one would be read past
  // its end.
  if (key.size() != kKeySize) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  const unsigned char zeros[kBlockSize] = {};
  // Padding adds 1 to 16 bytes, so one more block is room enough: 16 bytes encrypt to 32.
  std::string result(bytes.size() + kBlockSize, '\0');
  int length = 0;
  int lastLength = 0;
  if (!EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), In(key), zeros, static_cast<int>(direction)) ||
      !EVP_CipherUpdate(cipher.get(), Out(result), &length, In(bytes), bytes.size()) ||
      !EVP_CipherFinal(cipher.get(), Out(result) + length, &lastLength)) {
    return std::nullopt;
  }
  result.resize(length + lastLength);
  return result;
}

}  // namespace

std::optional<std::string> AesEncrypt(std::string_view bytes, std::string_view key) {
  return Aes(bytes, key, Direction::kEncrypt);
}

std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key) {
  return Aes(bytes, key, Direction::kDecrypt);
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest;
  // The digest only names files, so it is asked for even where policy bars it from security.
  if (!EVP_Q_digest(nullptr, "MD5", "-fips", bytes.data(), bytes.size(), digest.data(), nullptr)) {
    Fatal("OpenSSL offers no MD5");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string EncodeBase64(std::string_view bytes) {
  // Three bytes make four characters, rounded up, and OpenSSL adds a closing zero: 4 bytes need 8
  // + 1. The resize cuts the zero off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), bytes.size()));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  // OpenSSL counts the padding as bytes and lets some malformed texts pass; encoding again catches those.
  const int length = EVP_DecodeBlock(Out(bytes), In(text), text.size()) - text.ends_with('=') - text.ends_with("==");
  // A malformed text gives -1, which stays negative. QQ== gives 3, less 2 for its padding, so 1
  // byte.
  if (length < 0) return std::nullopt;
  bytes.resize(length);
  if (EncodeBase64(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace wc
