/*
 * Turns the objects of a parsed stream into one Value shaped by a known type. ReadStream picks the
 * type whose name matches the root's class, and a Converter then walks from the root, resolving
 * references as the type asks for them. An object referred to twice is converted twice, which is
 * why the values and text bytes produced are charged to budgets.
 */
#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "state/nrbf/binary_form.h"
#include "state/nrbf/budget.h"
#include "state/nrbf/graph/object_graph.h"
#include "state/nrbf/utf8.h"

namespace wc::nrbf {
namespace {

[[noreturn]] void Mismatch(const Type& type) { throw Error(fmt::format("a value is not a {}", type.name)); }

template <class T>
T Expect(const Slot& slot, const Type& type) {
  // Tested first so that a wrong kind of slot raises Error and not std::bad_variant_access.
  if (!std::holds_alternative<T>(slot)) Mismatch(type);
  return std::get<T>(slot);
}

Value ConvertPrimitive(const Slot& slot, const Type& type) {
  if (type.kind == Kind::kBool) return {Expect<bool>(slot, type)};
  if (type.kind == Kind::kFloat) {
    const auto number = Expect<double>(slot, type);
    // Infinities and NaN pass through, but a finite number such as 1e39 has no float to become and
    // is refused.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) Mismatch(type);
    return {static_cast<float>(number)};
  }
  const auto number = Expect<int64_t>(slot, type);
  // The check covers enumerations too: 3000000000 is refused for them and for 32-bit fields but
  // kept for a 64-bit one.
  if (type.kind != Kind::kInt64 && !std::in_range<int32_t>(number)) Mismatch(type);
  return {number};
}

// Follows a type through the graph, so nothing is built that the type does not ask for.
class Converter {
 public:
  explicit Converter(const ObjectGraph& graph) : graph_(graph) {}

  Value Convert(const Slot& slot, const Type& type) {
    if (type.IsPrimitive()) return ConvertPrimitive(slot, type);
    if (type.kind == Kind::kEnum) return ConvertEnum(slot, type);
    // Comes after primitives and enumerations, for which a null is a mismatch; texts, records,
    // lists and arrays may be null.
    if (std::holds_alternative<Null>(slot)) return {Null{}};
    if (type.kind == Kind::kText) return ConvertText(Resolve(slot, Object::Form::kText, type));
    if (type.kind == Kind::kRecord) return ConvertRecord(Instance(slot, type), type);
    if (type.kind == Kind::kList) return ConvertList(Instance(slot, type), type);
    const Object& array = Resolve(slot, Object::Form::kArray, type);
    return ConvertEntries(array, array.length, *type.element);
  }

  // The first thing found that no build of the game writes.
  const std::string& damage() const { return damage_; }

 private:
  const Object& Resolve(const Slot& slot, Object::Form form, const Type& type) const {
    const Object& object = graph_.Find(Expect<Reference>(slot, type));
    if (object.form != form) Mismatch(type);
    return object;
  }

  const Object& Instance(const Slot& slot, const Type& type) const {
    const Object& object = Resolve(slot, Object::Form::kInstance, type);
    if (!type.IsNamed(object.layout->name)) Mismatch(type);
    return object;
  }

  // For each field of the type, its place among the object's members, or a place past them.
  const std::vector<size_t>& Places(const Object& object, const Type& type) {
    // Worked out once for each class description in the stream and then reused. With fields a, b
    // and members b, x the result is {2, 0}: a is not there, b is member 0, and x is noted as
    // damage.
    const auto [entry, isNew] = places_.try_emplace(object.layout, type.fields.size(), object.length);
    for (size_t place = 0; isNew && place < object.length; ++place) {
      const std::string_view name = object.layout->members[place].name;
      const size_t field = type.FieldIndex(name);
      if (field < type.fields.size()) {
        entry->second[field] = place;
      } else {
        NoteDamage(fmt::format("{} has no member \"{}\"", type.name, ValidUtf8(name)));
      }
    }
    return entry->second;
  }

  void NoteDamage(std::string what) {
    if (damage_.empty()) damage_ = std::move(what);
  }

  Value ConvertText(const Object& object) {
    // Charged at each use, so a long text that many slots share counts in full every time.
    textBytes_.Spend(object.text.size());
    std::string text = ValidUtf8(object.text);
    if (text != object.text) NoteDamage("a text is not UTF-8");
    return {std::move(text)};
  }

  Value ConvertEnum(const Slot& slot, const Type& type) {
    // An enumeration comes either as a bare number or as an instance whose first field holds the
    // number.
    if (!std::holds_alternative<Reference>(slot)) return ConvertPrimitive(slot, type);
    const Object& object = Instance(slot, type);
    return ConvertPrimitive(object.At(Places(object, type).front()), type);
  }

  Value ConvertRecord(const Object& object, const Type& type) {
    values_.Spend(type.fields.size());
    // Converting the fields below can add entries to places_. The reference survives that because
    // a std::map does not move its elements.
    const std::vector<size_t>& places = Places(object, type);
    Values fields(places.size());
    for (size_t i = 0; i < fields.size(); ++i) {
      if (places[i] < object.length) fields[i] = Convert(object.At(places[i]), *type.fields[i].type);
    }
    return {std::move(fields)};
  }

  Value ConvertList(const Object& list, const Type& type) {
    const std::vector<size_t>& places = Places(list, type);
    const auto size = Expect<int64_t>(list.At(places[kListSize]), type);
    // Returns before the storage is looked at, so an empty list may have null there.
    if (size == 0) return {Values{}};
    const Object& storage = Resolve(list.At(places[kListItems]), Object::Form::kArray, type);
    // Storage may be longer than the list: size 3 in an array of 4 reads the first three entries,
    // while size 5 is refused.
    if (size < 0 || std::cmp_greater(size, storage.length)) throw Error("a list's size does not fit its storage");
    return ConvertEntries(storage, size, *type.element);
  }

  Value ConvertEntries(const Object& array, size_t count, const Type& element) {
    // Spent before the reserve, so that a huge claimed length fails without allocating.
    values_.Spend(count);
    Values entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) entries.push_back(Convert(array.At(i), element));
    return {std::move(entries)};
  }

  const ObjectGraph& graph_;
  std::string damage_;
  Budget values_{kMaxValues};
  Budget textBytes_{kMaxTextBytes};
  std::map<const ClassLayout*, std::vector<size_t>> places_;
};

}  // namespace

Document ReadStream(std::string_view bytes, const std::vector<const Type*>& roots) {
  const ObjectGraph graph = ParseObjectGraph(bytes, roots);
  const Reference root{graph.rootId};
  const ClassLayout* layout = graph.Find(root).layout;
  for (const Type* type : roots) {
    // A root without a layout, such as a text, matches no type and ends in the Error below.
    if (!layout || !type->IsNamed(layout->name)) continue;
    Converter converter(graph);
    Value value = converter.Convert(root, *type);
    return {type, std::move(value), converter.damage()};
  }
  throw Error("the stream holds another kind of record");
}

}  // namespace wc::nrbf
