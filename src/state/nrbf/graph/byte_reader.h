#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "state/nrbf/error.h"

namespace wc::nrbf {

// Takes values off the front of a stream. Throws Error rather than step past its end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : left_(bytes) {}

  std::string_view Bytes(size_t count) {
    Require(count);
    const std::string_view bytes = left_.substr(0, count);
    left_.remove_prefix(count);
    return bytes;
  }

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
    return value;
  }

  size_t Count() {
    const auto count = Read<int32_t>();
    if (count < 0) throw Error("a length is negative");
    return count;
  }

  // Text behind its length, which takes seven bits from each of up to five bytes.
  std::string_view Text() {
    size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Read<uint8_t>();
      length |= static_cast<size_t>(byte & 0x7f) << shift;
      if (byte < 0x80) return Bytes(length);
    }
    throw Error("the length of a text does not end");
  }

  void Require(size_t count) const {
    if (count > left_.size()) throw Error("the stream ends too early");
  }

 private:
  std::string_view left_;
};

}  // namespace wc::nrbf
