#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "state/nrbf/format.h"
#include "state/nrbf/value.h"

namespace wc::nrbf {

struct Reference {
  int32_t id;
};

// A primitive that no field of the game can hold: a character, a decimal, a date.
struct ForeignPrimitive {};

// One member of an object or entry of an array.
using Slot = std::variant<Null, bool, int64_t, double, ForeignPrimitive, Reference>;

struct ClassLayout {
  struct Member {
    std::string_view name;
    std::optional<PrimitiveType> primitive;  // set when the value stands bare, without a record of its own
  };

  std::string_view name;
  std::vector<Member> members;
};

struct Object {
  enum class Form { kText, kInstance, kArray, kForeignArray };

  int32_t id;
  Form form;
  std::string_view text;
  const ClassLayout* layout = nullptr;
  size_t length = 0;        // members or entries
  std::vector<Slot> slots;  // without the nulls at the end, which are a list's unused capacity

  Slot At(size_t index) const { return index < slots.size() ? slots[index] : Null{}; }
};

// The objects of a stream as inert data, with references left as numbers. Its texts point into the stream's bytes.
struct ObjectGraph {
  int32_t rootId = 0;
  std::deque<ClassLayout> layouts;
  std::vector<Object> objects;  // by rising id

  // Throws Error for a dangling reference.
  const Object& Find(Reference reference) const;
};

// Parses any well-formed stream, or throws Error. `known` supplies the member types of classes that are written
// without them.
ObjectGraph ParseObjectGraph(std::string_view bytes, const std::vector<const Type*>& known);

}  // namespace wc::nrbf
