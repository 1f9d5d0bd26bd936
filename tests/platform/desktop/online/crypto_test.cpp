/*
 * Checks encryption, Base64 and MD5 against known results, and that bad input gives an empty
 * result instead of wrong bytes.
 */
#include "platform/online/crypto.h"

#include <gtest/gtest.h>

namespace wc {
namespace {

// 32 bytes, the key length of AES-256; one byte less is refused below.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

// The cipher texts are from `openssl enc -aes-256-cbc`.
TEST(Crypto, AesMatchesTheCommandLine) {
  // Padding is always added, so a text of exactly 16 bytes becomes two blocks.
  const std::pair<const char*, const char*> kCases[] = {
      {"", "iqNiQf3o3wVNwyXGxpW4ng=="},
      {"동물", "98tgdkDioW4THCguAhEaog=="},
      {"exactly 16 bytes", "ZRGD0mjOenH0heFkYiqSc5nlvnbAWd26bHx0pdg1RO0="},
  };
  for (const auto& [plain, cipher] : kCases) {
    EXPECT_EQ(EncodeBase64(AesEncrypt(plain, kKey).value()), cipher);
    EXPECT_EQ(AesDecrypt(DecodeBase64(cipher).value(), kKey), plain);
  }
}

TEST(Crypto, BadKeysAndTextsGiveNothing) {
  EXPECT_FALSE(AesEncrypt("text", ""));
  EXPECT_FALSE(AesEncrypt("text", kKey.substr(1)));
  // The last text is one whole block, so it fails by its padding and not by its length.
  for (const char* bytes : {"", "short", "no valid padding"}) EXPECT_FALSE(AesDecrypt(bytes, kKey)) << bytes;
  for (const char* text : {"=", "====", "QQ", "Q!==", "QQ==QQ==", " QQ=="}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

// The first byte is 0c, which has to be written with both digits.
TEST(Crypto, Md5KeepsLeadingZeros) { EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661"); }

}  // namespace
}  // namespace wc
