/*
 * Writes a record breadth first. Write puts the header and the library, then works through a queue
 * that starts with the root. While an object is written, each record, array or list in it gets the
 * next id, a reference in its place and an entry at the end of the queue. The first object of a
 * class carries the description of its members, and later ones point back to it. The queue holds
 * pointers into the caller's value, which must stay unchanged until the end.
 */
#include <algorithm>
#include <bit>
#include <deque>
#include <map>
#include <utility>

#include "state/nrbf/binary_form.h"
#include "state/nrbf/format.h"

namespace wc::nrbf {
namespace {

constexpr int32_t kRootId = 1;
// Also the start value of lastId_, so the first object after the root gets id 3.
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaderId = -1;

// Which of a class's fields an object has; a record has at most 64.
using FieldSet = uint64_t;
// Has bits set past the last field too, which does no harm as only the bits of existing fields are
// tested. Using the same constant each time lets enumerations and lists find their earlier
// description.
constexpr FieldSet kAllFields = ~FieldSet{0};

// As a list has it that was filled one entry at a time.
size_t ListCapacity(size_t size) { return size == 0 ? 0 : std::max<size_t>(4, std::bit_ceil(size)); }

BinaryType BinaryTypeOf(const Type& type) {
  if (type.IsPrimitive()) return BinaryType::kPrimitive;
  if (type.kind == Kind::kText) return BinaryType::kString;
  if (type.kind == Kind::kList) return BinaryType::kSystemClass;
  // The order of the two tests matters: element is looked at only when the type itself is no game
  // class.
  if (type.IsGameClass() || type.element->IsGameClass()) return BinaryType::kClass;
  return type.element->IsPrimitive() ? BinaryType::kPrimitiveArray : BinaryType::kStringArray;
}

// Texts and enumerations stand inside their owner; every other object follows in the order it was first met.
class Writer {
 public:
  std::string Write(const Type& type, const Value& root) && {
    Put(RecordType::kHeader, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
    Put(RecordType::kBinaryLibrary, kLibraryId);
    PutText(kGameLibrary);
    // PutObject appends to the queue while it holds a reference to the front. That works because
    // push_back on a std::deque leaves references to its elements valid, and the front is popped
    // only afterwards.
    for (queue_.push_back({kRootId, &type, &root.As<Values>()}); !queue_.empty(); queue_.pop_front()) {
      PutObject(queue_.front());
    }
    Put(RecordType::kMessageEnd);
    return std::move(out_);
  }

 private:
  struct Pending {
    int32_t id;
    const Type* type;
    const Values* values;
    size_t length = 0;  // of an array: more than its values when it is a list's storage
  };

  template <class... T>
  void Put(T... numbers) {
    (out_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  }

  void PutCount(size_t count) { Put(static_cast<int32_t>(count)); }

  void PutText(std::string_view text) {
    size_t length = text.size();
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    out_ += text;
  }

  void PutTypeDetails(const Type& type) {
    const BinaryType binaryType = BinaryTypeOf(type);
    if (binaryType == BinaryType::kPrimitive) Put(PrimitiveTypeOf(type));
    if (binaryType == BinaryType::kPrimitiveArray) Put(PrimitiveTypeOf(*type.element));
    if (binaryType == BinaryType::kSystemClass || binaryType == BinaryType::kClass) PutText(type.name);
    if (binaryType == BinaryType::kClass) Put(kLibraryId);
  }

  void PutClassHeader(int32_t id, const Type& type, FieldSet present) {
    // The field set is part of the key, so two records of one type with different missing fields
    // get separate descriptions.
    const auto [first, isNew] = describedBy_.try_emplace({&type, present}, id);
    if (!isNew) return Put(RecordType::kClassWithId, id, first->second);

    std::vector<Field> fields;
    for (size_t i = 0; i < type.fields.size(); ++i) {
      // Shifts before it masks, and needs i below 64.
      if (present >> i & 1) fields.push_back(type.fields[i]);
    }
    Put(type.IsGameClass() ? RecordType::kClassWithMembersAndTypes : RecordType::kSystemClassWithMembersAndTypes, id);
    PutText(type.name);
    PutCount(fields.size());
    // Three passes, because the format keeps all names together, then all type codes, then the
    // details that some codes need.
    for (const Field& field : fields) PutText(field.name);
    for (const Field& field : fields) Put(BinaryTypeOf(*field.type));
    for (const Field& field : fields) PutTypeDetails(*field.type);
    if (type.IsGameClass()) Put(kLibraryId);
  }

  void PutValue(const Type& type, const Value& value) {
    if (value.IsAbsent()) return PutNulls(1);
    switch (type.kind) {
      case Kind::kBool:
        return Put(static_cast<uint8_t>(value.As<bool>()));
      case Kind::kEnum:
        // An enumeration is an object of its own with its number as the single member, which the
        // next case writes. Nothing refers to it, so its id is negative, yet it uses up a number:
        // after 6 comes -7, and the next object gets 8.
        PutClassHeader(-++lastId_, type, kAllFields);
        [[fallthrough]];
      case Kind::kInt32:
        return Put(static_cast<int32_t>(value.As<int64_t>()));
      case Kind::kInt64:
        return Put(value.As<int64_t>());
      case Kind::kFloat:
        return Put(value.As<float>());
      case Kind::kText:
        Put(RecordType::kObjectString, ++lastId_);
        return PutText(value.As<std::string>());
      case Kind::kRecord:
      case Kind::kArray:
      case Kind::kList:
        return PutReference(type, value.As<Values>(), value.As<Values>().size());
    }
  }

  void PutReference(const Type& type, const Values& values, size_t length) {
    // Both lines must use the same id; the object itself is written under it when the queue gets
    // there.
    queue_.push_back({++lastId_, &type, &values, length});
    Put(RecordType::kMemberReference, lastId_);
  }

  void PutNulls(size_t count) {
    // One null takes a plain record, 2 to 255 a one-byte count and more a four-byte count. Zero
    // writes nothing, so callers need not check.
    if (count > 0xff) return Put(RecordType::kObjectNullMultiple, static_cast<int32_t>(count));
    if (count > 1) return Put(RecordType::kObjectNullMultiple256, static_cast<uint8_t>(count));
    if (count == 1) Put(RecordType::kObjectNull);
  }

  void PutObject(const Pending& object) {
    if (object.type->kind == Kind::kRecord) return PutRecord(object);
    if (object.type->kind == Kind::kList) return PutList(object);
    PutArrayHeader(object);
    PutEntries(object);
  }

  void PutRecord(const Pending& record) {
    const Values& values = *record.values;
    FieldSet present = 0;
    // A null field stays in the set and is written as a null; only a missing one is left out of
    // the class description.
    for (size_t i = 0; i < values.size(); ++i) present |= FieldSet{!values[i].Is<Missing>()} << i;
    PutClassHeader(record.id, *record.type, present);
    for (size_t i = 0; i < values.size(); ++i) {
      if (present >> i & 1) PutValue(*record.type->fields[i].type, values[i]);
    }
  }

  void PutList(const Pending& list) {
    const size_t size = list.values->size();
    PutClassHeader(list.id, *list.type, kAllFields);
    // The storage gets the capacity of a grown list: 5 entries go into an array of 8, and
    // PutEntries fills up the other 3.
    PutReference(*list.type->fields[kListItems].type, *list.values, ListCapacity(size));
    PutCount(size);
    PutCount(size);  // its change counter
  }

  void PutArrayHeader(const Pending& array) {
    const Type& element = *array.type->element;
    const auto length = static_cast<int32_t>(array.length);
    if (element.IsPrimitive())
      return Put(RecordType::kArraySinglePrimitive, array.id, length, PrimitiveTypeOf(element));
    if (element.kind == Kind::kText) return Put(RecordType::kArraySingleString, array.id, length);
    constexpr int32_t kRank = 1;
    Put(RecordType::kBinaryArray, array.id, ArrayShape::kSingle, kRank, length, BinaryTypeOf(element));
    PutTypeDetails(element);
  }

  void PutEntries(const Pending& array) {
    const Type& element = *array.type->element;
    // Nulls are held back and written as one run before the next value, so A, null, null, B gives
    // A, a run of two, B.
    size_t nulls = 0;
    for (const Value& entry : *array.values) {
      if (entry.IsAbsent()) {
        ++nulls;
        continue;
      }
      PutNulls(std::exchange(nulls, 0));
      PutValue(element, entry);
    }
    // Cannot wrap around, as an array's length is its number of values and a list's capacity is
    // never below its size.
    const size_t unused = array.length - array.values->size();
    // Nulls at the end join the unused places in a single run. Primitives have no null record, so
    // their unused places are written out as zeros.
    if (!element.IsPrimitive()) return PutNulls(nulls + unused);
    const Value zero = EmptyValue(element);
    for (size_t i = 0; i < unused; ++i) PutValue(element, zero);
  }

  std::string out_;
  int32_t lastId_ = kLibraryId;
  std::deque<Pending> queue_;
  std::map<std::pair<const Type*, FieldSet>, int32_t> describedBy_;
};

}  // namespace

std::string WriteStream(const Type& type, const Value& record) { return Writer().Write(type, record); }

}  // namespace wc::nrbf
