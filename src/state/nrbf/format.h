/*
 * The numeric codes that the stream reader and writer share. The enumerations are one byte wide,
 * as in the stream, so they are read and written directly.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "state/nrbf/type.h"

// The codes of the published MS-NRBF format.
namespace wc::nrbf {

// No byte is swapped on the way: a big-endian machine would read a stored 1 as 16777216.
static_assert(std::endian::native == std::endian::little, "numbers are copied to and from streams as they are");

enum class RecordType : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};

// Numbered from 0 by position, so the order is part of the format: kClass must stay 4.
enum class BinaryType : uint8_t {
  kPrimitive,
  kString,
  kObject,
  kSystemClass,
  kClass,
  kObjectArray,
  kStringArray,
  kPrimitiveArray,
};

enum class ArrayShape : uint8_t { kSingle, kJagged, kRectangular, kSingleOffset, kJaggedOffset, kRectangularOffset };

enum class PrimitiveType : uint8_t {
  kBoolean = 1,
  kByte = 2,
  kChar = 3,
  kDecimal = 5,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kTimeSpan = 12,
  kDateTime = 13,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
};

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// `type` is a primitive.
inline PrimitiveType PrimitiveTypeOf(const Type& type) {
  using enum PrimitiveType;
  // Indexed by Kind, which must therefore begin with bool, 32-bit, 64-bit and float in this order.
  constexpr PrimitiveType kByKind[] = {kBoolean, kInt32, kInt64, kSingle};
  return kByKind[static_cast<int>(type.kind)];
}

}  // namespace wc::nrbf
