/*
 * Decodes the parts of a stream that lie within one record: bare primitives, class layouts and
 * array headers. The reading functions advance one shared ByteReader, so their calls must follow
 * the stream's own order, and even a value of no use has to be consumed to leave the reader at the
 * next part. A class layout gets its member names first and then their types, either from the
 * stream or from the known types. Kinds that the code does not recognise end in an Error.
 */
#include "state/nrbf/graph/stream_parts.h"

#include <limits>

namespace wc::nrbf {
namespace {

template <class T>
Slot ReadInteger(ByteReader& in) {
  // T settles both width and sign before widening: the byte 0xFF becomes 255 as uint8_t but -1 as
  // int8_t.
  return static_cast<int64_t>(in.Read<T>());
}

void SkipCharacter(ByteReader& in) {
  // The leading one bits of a UTF-8 lead byte give the character's length: 0xE2 is 11100010, so
  // two more bytes follow. An ASCII byte has none and stands alone.
  const int utf8Length = std::countl_one(in.Read<uint8_t>());
  if (utf8Length > 1) in.Bytes(utf8Length - 1);
}

// Reads the details of a declared type. Only a primitive's matter: every other value says itself what it is.
std::optional<PrimitiveType> ReadTypeDetails(ByteReader& in, BinaryType type) {
  switch (type) {
    case BinaryType::kPrimitive:
      return in.Read<PrimitiveType>();
    case BinaryType::kPrimitiveArray:
      in.Read<PrimitiveType>();
      return {};
    case BinaryType::kSystemClass:
      in.Text();
      return {};
    case BinaryType::kClass:
      in.Text();
      in.Read<int32_t>();
      return {};
    case BinaryType::kString:
    case BinaryType::kObject:
    case BinaryType::kObjectArray:
    case BinaryType::kStringArray:
      return {};
  }
  // Reached because a value read from the stream need not match any enumerator.
  throw Error("a member has an unknown kind of type");
}

void ReadMemberTypes(ByteReader& in, ClassLayout& layout) {
  // The kinds of all members come first, one byte each, and their details follow as a second run.
  // Hence two readers: `types` walks the kinds while `in` walks the details.
  ByteReader types(in.Bytes(layout.members.size()));
  for (auto& member : layout.members) member.primitive = ReadTypeDetails(in, types.Read<BinaryType>());
}

void SupplyMemberTypes(const std::vector<const Type*>& known, ClassLayout& layout) {
  const Type* type = nullptr;
  // The first root that contains the class wins. List classes are found too: `_size` and
  // `_version` then become primitives, while `_items` stays a record of its own.
  for (const Type* root : known) type = type ? type : root->FindClass(layout.name);
  for (auto& member : layout.members) {
    const size_t index = type ? type->FieldIndex(member.name) : 0;
    if (!type || index == type->fields.size()) throw Error("an unknown member is written without its type");
    const Type& fieldType = *type->fields[index].type;
    if (fieldType.IsPrimitive()) member.primitive = PrimitiveTypeOf(fieldType);
  }
}

ArrayLayout ReadGeneralArrayLayout(ByteReader& in) {
  const auto shape = in.Read<ArrayShape>();
  if (shape > ArrayShape::kRectangularOffset) throw Error("an array has an unknown shape");
  const size_t rank = in.Count();
  if (rank == 0) throw Error("an array has no dimension");

  ArrayLayout layout{.length = 1, .isPlain = rank == 1};
  for (size_t i = 0; i < rank; ++i) {
    layout.length *= in.Count();
    // Checked after each factor, so the product stays small before the next one: 65536 by 65536
    // fails at the second dimension.
    if (layout.length > std::numeric_limits<int32_t>::max()) throw Error("an array is too long");
  }
  // Only the offset shapes store lower bounds. All of them are read, even after one has proved
  // nonzero, because the element type comes next.
  for (size_t i = 0; shape >= ArrayShape::kSingleOffset && i < rank; ++i) {
    if (in.Read<int32_t>() != 0) layout.isPlain = false;
  }
  layout.primitive = ReadTypeDetails(in, in.Read<BinaryType>());
  return layout;
}

}  // namespace

Slot ReadPrimitive(ByteReader& in, PrimitiveType type) {
  switch (type) {
    case PrimitiveType::kBoolean:
      return in.Read<uint8_t>() != 0;
    case PrimitiveType::kByte:
      return ReadInteger<uint8_t>(in);
    case PrimitiveType::kSByte:
      return ReadInteger<int8_t>(in);
    case PrimitiveType::kInt16:
      return ReadInteger<int16_t>(in);
    case PrimitiveType::kUInt16:
      return ReadInteger<uint16_t>(in);
    case PrimitiveType::kInt32:
      return ReadInteger<int32_t>(in);
    case PrimitiveType::kUInt32:
      return ReadInteger<uint32_t>(in);
    case PrimitiveType::kInt64:
      return ReadInteger<int64_t>(in);
    case PrimitiveType::kSingle:
      return static_cast<double>(in.Read<float>());
    case PrimitiveType::kDouble:
      return in.Read<double>();
    case PrimitiveType::kChar:
      SkipCharacter(in);
      return ForeignPrimitive{};
    case PrimitiveType::kDecimal:
      in.Text();
      return ForeignPrimitive{};
    case PrimitiveType::kUInt64:
    case PrimitiveType::kTimeSpan:
    case PrimitiveType::kDateTime:
      in.Read<uint64_t>();
      return ForeignPrimitive{};
  }
  throw Error("a primitive has an unknown type");
}

ClassLayout ReadClassLayout(ByteReader& in, RecordType record, const std::vector<const Type*>& known, Budget& budget) {
  using enum RecordType;
  ClassLayout layout{.name = in.Text()};
  const size_t count = in.Count();
  // Both calls precede the resize, so a count that they refuse allocates nothing.
  in.Require(count);
  budget.Spend(count);
  layout.members.resize(count);
  for (auto& member : layout.members) member.name = in.Text();

  if (record == kClassWithMembersAndTypes || record == kSystemClassWithMembersAndTypes) {
    ReadMemberTypes(in, layout);
  } else if (count > 0) {
    // A class without members needs no known type, so an unfamiliar one passes when it is empty.
    SupplyMemberTypes(known, layout);
  }
  if (record == kClassWithMembersAndTypes || record == kClassWithMembers) in.Read<int32_t>();  // its library
  return layout;
}

ArrayLayout ReadArrayLayout(ByteReader& in, RecordType record) {
  if (record == RecordType::kBinaryArray) return ReadGeneralArrayLayout(in);
  ArrayLayout layout{.length = in.Count()};
  if (record == RecordType::kArraySinglePrimitive) layout.primitive = in.Read<PrimitiveType>();
  return layout;
}

}  // namespace wc::nrbf
