#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "state/nrbf/format.h"

namespace wc::nrbf {

// Bytes for streams that the game's writer would never make. A C string is written behind its length, a std::string
// as it is, and anything else by its bytes.
inline std::string Bytes(const char* text) {
  return static_cast<char>(std::string_view(text).size()) + std::string(text);
}
inline std::string Bytes(const std::string& bytes) { return bytes; }
std::string Bytes(const auto& number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
template <class... T>
requires(sizeof...(T) > 1) std::string Bytes(T... pieces) { return (Bytes(pieces) + ...); }

// The header, for a root of id 1, the records and the end.
std::string Stream(auto... records) {
  return Bytes(RecordType::kHeader, 1, -1, 1, 0, records..., RecordType::kMessageEnd);
}

// The head of an object whose members are all declared as objects, so that each value is a record.
inline std::string Instance(int id, const char* className, std::initializer_list<const char*> members) {
  std::string bytes = Bytes(RecordType::kClassWithMembersAndTypes, id, className, static_cast<int>(members.size()));
  for (const char* member : members) bytes += Bytes(member);
  return bytes + std::string(members.size(), static_cast<char>(BinaryType::kObject)) + Bytes(2);
}

inline std::string Int(int value) { return Bytes(RecordType::kMemberPrimitiveTyped, PrimitiveType::kInt32, value); }
inline std::string Text(int id, const char* text) { return Bytes(RecordType::kObjectString, id, text); }
inline std::string Ref(int id) { return Bytes(RecordType::kMemberReference, id); }
inline std::string Nulls(int count) { return Bytes(RecordType::kObjectNullMultiple, count); }
inline std::string ArrayHead(int id, int length) { return Bytes(RecordType::kArraySingleObject, id, length); }

// A list whose storage is the object `storageId`.
inline std::string ListOf(const std::string& element, int id, int storageId, int size) {
  const std::string name = "System.Collections.Generic.List`1[[" + element + ", Any]]";
  return Instance(id, name.c_str(), {"_items", "_size"}) + Ref(storageId) + Int(size);
}

inline std::string Repeated(const std::string& bytes, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += bytes;
  return all;
}

}  // namespace wc::nrbf
