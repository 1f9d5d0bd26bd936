#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace wc::nrbf {

// A field that the input does not mention, as in the file of an older build.
struct Missing {};

struct Null {};

struct Value;

// The entries of an array or a list, or a record's fields in the order of its type.
using Values = std::vector<Value>;

// Data exactly as stored, to be read along a Type. Enumerations and whole numbers of both widths are int64_t.
struct Value {
  std::variant<Missing, Null, bool, int64_t, float, std::string, Values> data;

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data);
  }

  template <class T>
  const T& As() const {
    return std::get<T>(data);
  }

  bool IsAbsent() const { return Is<Missing>() || Is<Null>(); }
};

}  // namespace wc::nrbf
