/*
 * Reads a stream front to back in one pass into a flat list of objects. An object nested in
 * another gets its own entry, and the owner keeps a reference to it. References are looked up only
 * after parsing, so they may point forwards. Parse finally sorts the objects by id, which Find
 * needs for its binary search. Limits on stream size, depth, values and classes bound the work.
 */
#include "state/nrbf/graph/object_graph.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "state/nrbf/graph/stream_parts.h"

namespace wc::nrbf {
namespace {

// The game's deepest graph, written with every object inside its owner, nests seven records.
constexpr int kMaxDepth = 64;

// Enough for a writer that describes the class of every single object anew.
constexpr size_t kMaxClasses = 100'000;

class Parser {
 public:
  Parser(std::string_view bytes, const std::vector<const Type*>& known) : in_(bytes), known_(known) {}

  ObjectGraph Parse() && {
    ReadHeader();
    for (RecordType record; (record = NextRecord()) != RecordType::kMessageEnd;) ReadObject(record, 0);
    std::ranges::sort(graph_.objects, {}, &Object::id);
    // Sorting has put equal ids side by side, so comparing neighbours finds every duplicate.
    if (std::ranges::adjacent_find(graph_.objects, {}, &Object::id) != graph_.objects.end()) {
      throw Error("two objects have the same id");
    }
    return std::move(graph_);
  }

 private:
  void ReadHeader() {
    if (in_.Read<RecordType>() != RecordType::kHeader) throw Error("not an MS-NRBF stream");
    graph_.rootId = in_.Read<int32_t>();
    in_.Read<int32_t>();  // the header's own id
    // The operands of || run left to right, so the major version is taken from the stream before
    // the minor.
    if (in_.Read<int32_t>() != kMajorVersion || in_.Read<int32_t>() != kMinorVersion) {
      throw Error("not an MS-NRBF stream of version 1.0");
    }
  }

  // Passes over library records: classes are known by their names alone.
  RecordType NextRecord() {
    for (;;) {
      const auto record = in_.Read<RecordType>();
      if (record != RecordType::kBinaryLibrary) return record;
      in_.Read<int32_t>();
      in_.Text();
    }
  }

  Reference ReadObject(RecordType record, int depth) {
    // Nested objects come back here through ReadRun, so this bounds the call stack: depth 64
    // passes and 65 is refused.
    if (depth > kMaxDepth) throw Error("records are nested too deeply");
    budget_.Spend(1);
    // Only positive ids can be referred to. Writers repeat the others, so those objects are numbered anew.
    const auto id = in_.Read<int32_t>();
    // Two objects that both carry -7 become -1 and -2. They no longer collide in the duplicate
    // check, and being negative they cannot meet a shared id.
    Object object{.id = id > 0 ? id : --lastUnsharedId_};
    switch (record) {
      case RecordType::kObjectString:
        object.form = Object::Form::kText;
        object.text = in_.Text();
        break;
      case RecordType::kClassWithId:
        ReadInstance(object, EarlierLayout(in_.Read<int32_t>()), depth);
        break;
      case RecordType::kSystemClassWithMembers:
      case RecordType::kClassWithMembers:
      case RecordType::kSystemClassWithMembersAndTypes:
      case RecordType::kClassWithMembersAndTypes:
        // Passes the id as it stands in the stream, not the new number, because later records name
        // the class by that id even when it is negative.
        ReadInstance(object, NewLayout(record, id), depth);
        break;
      case RecordType::kBinaryArray:
      case RecordType::kArraySinglePrimitive:
      case RecordType::kArraySingleObject:
      case RecordType::kArraySingleString:
        ReadArray(object, ReadArrayLayout(in_, record), depth);
        break;
      default:
        throw Error(fmt::format("a record of type {} is out of place", static_cast<int>(record)));
    }
    // Stored only once it is complete: reading its contents adds nested objects to the same list,
    // so those come before their owner.
    return {graph_.objects.emplace_back(std::move(object)).id};
  }

  Reference ReadReference() {
    const auto id = in_.Read<int32_t>();
    if (id <= 0) throw Error("a reference is not positive");
    return {id};
  }

  const ClassLayout& NewLayout(RecordType record, int32_t id) {
    classes_.Spend(1);
    // Objects keep pointers to layouts, so the container must not move its elements as it grows. A
    // repeated id redirects later objects only.
    return *(layouts_[id] = &graph_.layouts.emplace_back(ReadClassLayout(in_, record, known_, budget_)));
  }

  const ClassLayout& EarlierLayout(int32_t id) const {
    const auto found = layouts_.find(id);
    if (found == layouts_.end()) throw Error("an object is of a class that was not described");
    return *found->second;
  }

  void ReadInstance(Object& object, const ClassLayout& layout, int depth) {
    object.form = Object::Form::kInstance;
    object.layout = &layout;
    object.length = layout.members.size();
    budget_.Spend(object.length);
    object.slots.reserve(object.length);
    while (object.slots.size() < object.length) {
      const auto primitive = layout.members[object.slots.size()].primitive;
      // A member with a known primitive type is a bare value. Any other begins with a record, and
      // one run of nulls may cover several members.
      const Run run = ReadRun(primitive, object.length - object.slots.size(), depth);
      object.slots.insert(object.slots.end(), run.count, run.slot);
    }
  }

  void ReadArray(Object& object, const ArrayLayout& layout, int depth) {
    // A foreign array is still read to the end, to reach what follows it, but the converter
    // refuses it wherever an array is wanted.
    object.form = layout.isPlain ? Object::Form::kArray : Object::Form::kForeignArray;
    object.length = layout.length;
    if (layout.primitive) {
      // A primitive takes at least one byte, so a length beyond the bytes left fails before memory
      // is reserved.
      in_.Require(layout.length);
      object.slots.reserve(std::min(layout.length, kMaxValues));
    }
    for (size_t done = 0; done < object.length;) {
      const Run run = ReadRun(layout.primitive, object.length - done, depth);
      done += run.count;
      // Nulls only move the position on, so those at the end take neither slots nor budget. For
      // length 8 with A, B, three nulls, C and two nulls, C arrives with done at 6: four slots are
      // paid for, the gap is filled up to five, and C becomes the sixth and last.
      if (std::holds_alternative<Null>(run.slot)) continue;
      budget_.Spend(done - object.slots.size());
      object.slots.resize(done - 1);
      object.slots.push_back(run.slot);
    }
  }

  // One value, or several nulls.
  struct Run {
    Slot slot;
    size_t count = 1;
  };

  Run ReadRun(std::optional<PrimitiveType> primitive, size_t room, int depth) {
    if (primitive) return {ReadPrimitive(in_, *primitive)};
    switch (const RecordType record = NextRecord()) {
      case RecordType::kMemberPrimitiveTyped:
        // Here the value brings its own type code, as its owner does not declare one.
        return {ReadPrimitive(in_, in_.Read<PrimitiveType>())};
      case RecordType::kMemberReference:
        return {ReadReference()};
      case RecordType::kObjectNull:
        return {Null{}};
      case RecordType::kObjectNullMultiple256:
        return Nulls(in_.Read<uint8_t>(), room);
      case RecordType::kObjectNullMultiple:
        return Nulls(in_.Count(), room);
      default:
        return {ReadObject(record, depth + 1)};
    }
  }

  static Run Nulls(size_t count, size_t room) {
    // An empty run would not bring the owner's loop any further, and one beyond the room would
    // give it more entries than its length.
    if (count == 0 || count > room) throw Error("a run of nulls does not fit its owner");
    return {Null{}, count};
  }

  ByteReader in_;
  // Held by reference, so the caller's list must outlive the parser.
  const std::vector<const Type*>& known_;
  // Shared by all objects and their slots; class descriptions have their own limit as well.
  Budget budget_{kMaxValues};
  Budget classes_{kMaxClasses};
  int32_t lastUnsharedId_ = 0;
  std::map<int32_t, const ClassLayout*> layouts_;
  ObjectGraph graph_;
};

}  // namespace

const Object& ObjectGraph::Find(Reference reference) const {
  const auto found = std::ranges::lower_bound(objects, reference.id, {}, &Object::id);
  // lower_bound gives the first id that is not smaller, which may be another object's, hence the
  // second test.
  if (found == objects.end() || found->id != reference.id) {
    throw Error(fmt::format("object {} is not in the stream", reference.id));
  }
  return *found;
}

ObjectGraph ParseObjectGraph(std::string_view bytes, const std::vector<const Type*>& known) {
  if (bytes.size() > kMaxStreamBytes) throw Error("the stream is larger than any record of the game");
  return Parser(bytes, known).Parse();
}

}  // namespace wc::nrbf
