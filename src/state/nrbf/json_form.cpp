/*
 * Turns Value trees into JSON text and back, walking a Type alongside the data in both directions.
 * Writing builds an ordered JSON tree recursively and then prints it. Reading first parses the
 * whole text under a size limit, then checks each node against the type that it should have. While
 * it descends, the reader keeps the current path for its messages and one budget for the whole
 * text, so a reader serves a single text.
 */
#include "state/nrbf/json_form.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "state/nrbf/budget.h"

namespace wc::nrbf {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A parsed text takes up to a hundred times its size in memory.
constexpr size_t kMaxJsonBytes = 2 << 20;

// The double that prints as the float does: 0.1 rather than 0.10000000149.
double ShortestDouble(float number) {
  // fmt prints the fewest digits that still identify the float, and parsing these as a double
  // gives a number that prints just as briefly.
  const std::string digits = fmt::format("{}", number);
  double result = number;
  std::from_chars(digits.data(), digits.data() + digits.size(), result);
  return result;
}

ordered_json ToJson(const Type& type, const Value& value, JsonStyle style) {
  // The recursion goes one step deep for an absent value, since EmptyValue never yields a missing
  // or null one at the top.
  if (value.IsAbsent()) return style == JsonStyle::kCompact ? ToJson(type, EmptyValue(type), style) : ordered_json();
  if (value.Is<bool>()) return value.As<bool>();
  if (value.Is<int64_t>()) return value.As<int64_t>();
  if (value.Is<float>()) return ShortestDouble(value.As<float>());
  if (value.Is<std::string>()) return value.As<std::string>();

  const Values& values = value.As<Values>();
  // `element` is tested before `fields` because a list type has both, and its fields describe only
  // the class that carries it. For a record, values[i] belongs to type.fields[i], so both must
  // have the same order and length.
  ordered_json result = type.element ? ordered_json::array() : ordered_json::object();
  if (!type.element) result.get_ref<ordered_json::object_t&>().reserve(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    if (type.element) {
      result.push_back(ToJson(*type.element, values[i], style));
    } else if (style == JsonStyle::kCompact || !values[i].Is<Missing>()) {
      result[std::string(type.fields[i].name)] = ToJson(*type.fields[i].type, values[i], style);
    }
  }
  return result;
}

class JsonReader {
 public:
  explicit JsonReader(UnknownFields unknownFields) : unknownFields_(unknownFields) {}

  Value Read(const Type& type, const json& node) {
    switch (type.kind) {
      case Kind::kBool:
        Require(node.is_boolean(), "true or false");
        return {node.get<bool>()};
      case Kind::kFloat:
        // The range is checked as a double before narrowing: 1e39 is a valid double but exceeds
        // the largest float, so it is refused. Whole numbers are accepted as well.
        Require(node.is_number() && std::abs(node.get<double>()) <= std::numeric_limits<float>::max(), "a number");
        return {node.get<float>()};
      case Kind::kText:
        Require(node.is_string(), "a text");
        return {node.get<std::string>()};
      case Kind::kRecord:
        return ReadRecord(type, node);
      case Kind::kArray:
      case Kind::kList:
        return ReadEntries(*type.element, node);
      case Kind::kInt64:
        return ReadInteger<int64_t>(node);
      default:
        // Takes 32-bit integers and enumerations; an enumeration's number is checked for range,
        // not for being a named value.
        return ReadInteger<int32_t>(node);
    }
  }

 private:
  // Each field step starts with a dot, so ".scoreList[3].star" loses its first character.
  std::string Place() const { return path_.empty() ? "the top level" : path_.substr(1); }

  void Require(bool holds, std::string_view expected) const {
    if (!holds) throw Error(fmt::format("{} must be {}", Place(), expected));
  }

  template <class T>
  Value ReadInteger(const json& node) const {
    // The parser keeps non-negative numbers as unsigned, so they are compared as such:
    // 9223372036854775808 is refused instead of turning negative. A number written as 3.0 is a
    // floating one and is refused too.
    Require(node.is_number_unsigned() ? std::in_range<T>(node.get<uint64_t>())
                                      : node.is_number_integer() && std::in_range<T>(node.get<int64_t>()),
            "a whole number within range");
    return {node.get<int64_t>()};
  }

  Value ReadAt(std::string_view step, const Type& type, const json& node) {
    // An Error thrown below needs no cleanup here: its message already holds the path, and the
    // reader is not used again.
    path_ += step;
    Value value = Read(type, node);
    path_.resize(path_.size() - step.size());
    return value;
  }

  Value ReadRecord(const Type& type, const json& node) {
    Require(node.is_object(), "an object");
    budget_.Spend(type.fields.size());
    // Starting from the empty record is what gives lacking and null fields their value; the loop
    // only overwrites fields that carry something.
    Value record = EmptyValue(type);
    for (const auto& [name, member] : node.get_ref<const json::object_t&>()) {
      const size_t index = type.FieldIndex(name);
      if (index == type.fields.size()) {
        if (unknownFields_ == UnknownFields::kIgnore) continue;
        throw Error(fmt::format("{} has the unknown field \"{}\"", Place(), name));
      }
      if (!member.is_null()) {
        std::get<Values>(record.data)[index] = ReadAt("." + name, *type.fields[index].type, member);
      }
    }
    return record;
  }

  Value ReadEntries(const Type& element, const json& node) {
    Require(node.is_array(), "an array");
    budget_.Spend(node.size());
    // Null survives as an entry only among records and texts. In a list of numbers it goes on to
    // Read, which refuses it with its index.
    const bool mayBeNull = element.kind == Kind::kRecord || element.kind == Kind::kText;
    Values entries;
    entries.reserve(node.size());
    for (const json& entry : node) {
      entries.push_back(mayBeNull && entry.is_null() ? Value{Null{}}
                                                     : ReadAt(fmt::format("[{}]", entries.size()), element, entry));
    }
    return {std::move(entries)};
  }

  UnknownFields unknownFields_;
  Budget budget_{kMaxValues};
  std::string path_;
};

json Parse(std::string_view text) {
  if (text.size() > kMaxJsonBytes) throw Error("the text is larger than any record of the game");
  try {
    return json::parse(text);
  } catch (const json::exception& error) {
    // Turns the library's exceptions into Error, so callers have one type to catch.
    throw Error(error.what());
  }
}

}  // namespace

std::string WriteJson(const Type& type, const Value& record, JsonStyle style) {
  const int indent = style == JsonStyle::kCompact ? -1 : 2;
  // The replace handler puts U+FFFD in place of invalid UTF-8 in a stored text, where the default
  // would throw.
  return ToJson(type, record, style).dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

Value ReadJson(const Type& type, std::string_view text, UnknownFields unknownFields) {
  return JsonReader(unknownFields).Read(type, Parse(text));
}

}  // namespace wc::nrbf
