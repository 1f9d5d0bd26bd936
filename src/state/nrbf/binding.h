/*
 * Converts between plain C++ types and the stored form, choosing the way at compile time. TypeOf
 * describes a type, ToValue builds a Value from an object and FromValue goes back, and all three
 * sort types alike: optionals, scalars, enumerations, arrays, lists, and otherwise declared
 * records. The order of a record's declared fields is also the order of its Values, which both
 * conversions and StoredField depend on.
 */
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <tuple>

#include "state/nrbf/type.h"
#include "state/nrbf/value.h"

// Ties plain structs to their stored form. One declaration, inside this namespace, serves streams and JSON:
//
//   WC_STORED_RECORD(ExtraItem, "ExtraItem", WC_FIELD(key), WC_FIELD(value));
//
// A std::array is stored as an array, any other container as a list, and an empty std::optional as null.
#define WC_STORED_RECORD(Struct, className, ...)         \
  template <>                                            \
  struct Declaration<Struct> {                           \
    using Record = Struct;                               \
    static constexpr std::string_view kName = className; \
    static constexpr std::tuple kFields{__VA_ARGS__};    \
  }

// The member's C++ name becomes the stored name. Renaming a member therefore changes the format,
// and streams with the old name no longer fill it. Works only inside WC_STORED_RECORD, which
// defines Record.
#define WC_FIELD(name) WC_FIELD_STORED_AS(name, decltype(Record::name))
// The given type changes only the stored description, while values are converted by the member's
// own type. An int member bound as int64_t takes eight bytes in a stream and stays an int in
// memory.
#define WC_FIELD_STORED_AS(name, ...) BoundField(#name, &Record::name, &TypeOf<__VA_ARGS__>)

#define WC_STORED_ENUM(Enum)                         \
  template <>                                        \
  struct Declaration<Enum> {                         \
    static constexpr std::string_view kName = #Enum; \
  }

namespace wc::nrbf {

// Has no general definition, so using a type that was never declared as a record or enumeration
// fails to compile.
template <class T>
struct Declaration;

template <class Record, class T>
struct BoundField {
  using FieldType = T;
  using TypeGetter = const Type& (*)();

  constexpr BoundField(std::string_view fieldName, T Record::*pointer, TypeGetter getter)
      : name(fieldName), member(pointer), storedType(getter) {}

  std::string_view name;
  T Record::*member;
  // A function and not a Type, because a Type is built at run time while the field table is
  // constexpr.
  TypeGetter storedType;
};

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept FixedArray = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <class T>
concept List = !std::same_as<T, std::string> && requires(T list) {
  list.emplace_back();
};
// Unsigned integers are left out and match no other concept here, so a field of such a type does
// not compile.
template <class T>
concept WholeNumber = std::is_enum_v<T> || std::signed_integral<T>;
template <class T>
concept StoredAsItIs = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, std::string>;

template <class T>
void ForEachField(auto visit) {
  // The comma fold visits fields strictly in declaration order.
  std::apply([&](const auto&... fields) { (visit(fields), ...); }, Declaration<T>::kFields);
}

template <class T>
const Type& TypeOf() {
  if constexpr (Optional<T>) {
    // An optional has no type of its own; that it is empty shows only in the value.
    return TypeOf<typename T::value_type>();
  } else if constexpr (StoredAsItIs<T>) {
    return BasicType(std::same_as<T, bool> ? Kind::kBool : std::same_as<T, float> ? Kind::kFloat : Kind::kText);
  } else if constexpr (std::signed_integral<T>) {
    // Signed integers narrower than eight bytes are all stored as 32 bits.
    return BasicType(sizeof(T) == sizeof(int64_t) ? Kind::kInt64 : Kind::kInt32);
  } else if constexpr (std::is_enum_v<T>) {
    // A local static is built once, at first use, and keeps its address. The writer depends on
    // that, since it recognises classes it has described by the Type's address.
    static const Type kType = EnumType(Declaration<T>::kName);
    return kType;
  } else if constexpr (FixedArray<T>) {
    static const Type kType = ArrayType(TypeOf<typename T::value_type>());
    return kType;
  } else if constexpr (List<T>) {
    // The zero length only serves to name an array type; a Type does not record how long its
    // arrays are.
    static const Type kType = ListType(TypeOf<std::array<typename T::value_type, 0>>());
    return kType;
  } else {
    static const Type kType = [] {
      Type type{Kind::kRecord, std::string(Declaration<T>::kName)};
      ForEachField<T>([&](const auto& field) { type.fields.push_back({field.name, &field.storedType()}); });
      return type;
    }();
    return kType;
  }
}

template <class T>
Value ToValue(const T& source) {
  if constexpr (Optional<T>) {
    return source ? ToValue(*source) : Value{Null{}};
  } else if constexpr (StoredAsItIs<T>) {
    return {source};
  } else if constexpr (WholeNumber<T>) {
    return {static_cast<int64_t>(source)};
  } else if constexpr (FixedArray<T> || List<T>) {
    Values entries;
    entries.reserve(source.size());
    for (const auto& entry : source) entries.push_back(ToValue(entry));
    return {std::move(entries)};
  } else {
    Values fields;
    fields.reserve(TypeOf<T>().fields.size());
    // Gives every field a value, null for an empty optional, so a record made here has no Missing
    // fields.
    ForEachField<T>([&](const auto& field) { fields.push_back(ToValue(source.*field.member)); });
    return {std::move(fields)};
  }
}

// Always gives a well-formed T: what is absent becomes zero or empty, an array is cut or padded to its length, and a
// list loses its null entries.
template <class T>
T FromValue(const Value& value) {
  T result{};
  if (value.IsAbsent()) return result;
  if constexpr (Optional<T>) {
    result = FromValue<typename T::value_type>(value);
  } else if constexpr (StoredAsItIs<T>) {
    result = value.As<T>();
  } else if constexpr (WholeNumber<T>) {
    result = static_cast<T>(value.As<int64_t>());
  } else if constexpr (FixedArray<T>) {
    const Values& entries = value.As<Values>();
    // Five stored entries fill an array of three with the first three; two stored entries leave
    // the third at its initial value.
    for (size_t i = 0; i < std::min(entries.size(), result.size()); ++i) {
      result[i] = FromValue<typename T::value_type>(entries[i]);
    }
  } else if constexpr (List<T>) {
    for (const Value& entry : value.As<Values>()) {
      if (!entry.IsAbsent()) result.push_back(FromValue<typename T::value_type>(entry));
    }
  } else {
    // Steps through the values beside the fields without testing for the end, so the record must
    // hold one Value for each declared field. ToValue and the stream reader both build it that
    // way.
    auto stored = value.As<Values>().begin();
    ForEachField<T>(
        [&]<class F>(const F& field) { result.*field.member = FromValue<typename F::FieldType>(*stored++); });
  }
  return result;
}

// A field of a stored T, for the few decisions that hang on how it was stored.
template <class T>
const Value& StoredField(const Value& record, std::string_view name) {
  // A name that the type lacks has an index past the fields, for which at() throws
  // std::out_of_range.
  return record.As<Values>().at(TypeOf<T>().FieldIndex(name));
}

}  // namespace wc::nrbf
