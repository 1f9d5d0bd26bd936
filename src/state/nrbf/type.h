#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/nrbf/value.h"

namespace wc::nrbf {

// The library that the game's classes are written under. Any name is accepted when reading.
inline constexpr std::string_view kGameLibrary = "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class Kind { kBool, kInt32, kInt64, kFloat, kText, kEnum, kRecord, kArray, kList };

struct Type;

struct Field {
  std::string_view name;
  const Type* type;
};

// The shape of a stored value. It steers the binary and the JSON form alike, and never contains itself, so whatever
// follows a type ends, however the input is tangled.
struct Type {
  Kind kind;
  std::string name;               // as a stream spells it
  const Type* element = nullptr;  // of an array or a list
  std::vector<Field> fields;      // of a record; for an enumeration or a list, those of the class that carries it

  bool IsPrimitive() const { return kind < Kind::kText; }
  bool IsGameClass() const { return kind == Kind::kEnum || kind == Kind::kRecord; }

  // Whether a stream's class of that name is this type, whichever library it claims.
  bool IsNamed(std::string_view className) const;

  // This type or the one inside it that has the name; null when there is none.
  const Type* FindClass(std::string_view className) const;

  // The place in `fields`, or their number when there is no such field.
  size_t FieldIndex(std::string_view fieldName) const;
};

// The places of a list's fields.
enum ListField { kListItems, kListSize, kListVersion };

// Zero, false, no text, no entries, or a record of such fields.
Value EmptyValue(const Type& type);

// `kind` is a primitive or text.
const Type& BasicType(Kind kind);

// The arguments must outlive the result.
Type EnumType(std::string_view name);
Type ArrayType(const Type& element);
Type ListType(const Type& storage);

}  // namespace wc::nrbf
