/*
 * Builds the types that describe stored data and answers questions about them by name. Types refer
 * to one another by plain pointers, so the inner ones must stay alive and in place.
 */
#include "state/nrbf/type.h"

#include <fmt/core.h>

#include <algorithm>

namespace wc::nrbf {
namespace {

constexpr std::string_view kCoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[";

bool IsListOf(std::string_view className, std::string_view element) {
  if (!className.starts_with(kListPrefix)) return false;
  className.remove_prefix(kListPrefix.size());
  if (className.starts_with('[')) className.remove_prefix(1);
  if (!className.starts_with(element)) return false;
  className.remove_prefix(element.size());
  // The element's name must end here, or a list of "ScoreData" would pass for a list of "Score".
  return className.starts_with(',') || className.starts_with(']');
}

}  // namespace

bool Type::IsNamed(std::string_view className) const {
  return kind == Kind::kList ? IsListOf(className, element->name) : IsGameClass() && className == name;
}

const Type* Type::FindClass(std::string_view className) const {
  if (IsNamed(className)) return this;
  // A list or array is searched through its element alone, not through its `fields`.
  if (element) return element->FindClass(className);
  for (const Field& field : fields) {
    if (const Type* found = field.type->FindClass(className)) return found;
  }
  return nullptr;
}

size_t Type::FieldIndex(std::string_view fieldName) const {
  // A failed search yields the end, hence the number of fields.
  return std::ranges::find(fields, fieldName, &Field::name) - fields.begin();
}

Value EmptyValue(const Type& type) {
  if (type.kind == Kind::kBool) return {false};
  if (type.kind == Kind::kFloat) return {0.0f};
  if (type.kind == Kind::kText) return {std::string()};
  if (type.element) return {Values()};
  // Int32, Int64 and enumerations are left here, and all three are held as int64_t.
  if (type.kind != Kind::kRecord) return {int64_t{0}};
  Values fields;
  for (const Field& field : type.fields) fields.push_back(EmptyValue(*field.type));
  return {std::move(fields)};
}

const Type& BasicType(Kind kind) {
  static const Type kTypes[] = {{Kind::kBool, "System.Boolean"},
                                {Kind::kInt32, "System.Int32"},
                                {Kind::kInt64, "System.Int64"},
                                {Kind::kFloat, "System.Single"},
                                {Kind::kText, "System.String"}};
  // The table is indexed by the enumerator, so its rows must keep the order of Kind. Being static,
  // they can be pointed to for good.
  return kTypes[static_cast<int>(kind)];
}

Type EnumType(std::string_view name) {
  return {Kind::kEnum, std::string(name), nullptr, {{"value__", &BasicType(Kind::kInt32)}}};
}

Type ArrayType(const Type& element) { return {Kind::kArray, element.name + "[]", &element}; }

Type ListType(const Type& storage) {
  const Type& element = *storage.element;
  const Type* counter = &BasicType(Kind::kInt32);
  // The prefix already ends in one bracket, so the name opens with two: "List`1[[System.Int32,
  // mscorlib, ...]]". The fields must stay in the order of ListField.
  return {Kind::kList,
          fmt::format("{}[{}, {}]]", kListPrefix, element.name, element.IsGameClass() ? kGameLibrary : kCoreLibrary),
          &element,
          {{"_items", &storage}, {"_size", counter}, {"_version", counter}}};
}

}  // namespace wc::nrbf
