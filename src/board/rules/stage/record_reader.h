#pragma once

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "board/rules/stage/stage_error.h"

// Strict reading of JSON into records, for the .cpp files of this folder only.

namespace wc {

// Specialised for each record: Visit(record, field) calls field(key, member) for every member, in file order.
template <class Record>
struct RecordFields;

// Specialised for each enumeration whose values run from 0 to a known last one; others take any number.
template <class Enum>
inline constexpr int kLastValue = -1;

namespace record_reader {

using nlohmann::json;

// A wrong value throws StageFault; on its way out each level puts its own name in front of the field.
inline void Require(bool holds, const char* reason) {
  if (!holds) throw StageFault{"", reason};
}

template <class T>
void Read(const json& value, T& out);

template <class T>
void ReadNamed(const json& value, T& out, const auto& name) {
  try {
    Read(value, out);
  } catch (StageFault& fault) {
    const bool needsDot = !fault.field.empty() && fault.field[0] != '[';
    fault.field = name() + (needsDot ? "." : "") + fault.field;
    throw;
  }
}

inline void ReadValue(const json& value, int& out) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  // Any number beyond these, written as a whole one or not, is one that no field of an int can hold.
  const double approximate = value.is_number() ? value.get<double>() : 0;
  if (approximate > kMost) throw StageFault{"", "is too large: at most " + std::to_string(kMost)};
  if (approximate < kLeast) throw StageFault{"", "is too small: at least " + std::to_string(kLeast)};
  Require(value.is_number_integer(), "must be a whole number");
  out = value.get<int>();
}

inline void ReadValue(const json& value, bool& out) {
  Require(value.is_boolean(), "must be true or false");
  out = value.get<bool>();
}

inline void ReadValue(const json& value, std::string& out) {
  if (value.is_null()) return;
  Require(value.is_string(), "must be a text");
  out = value.get<std::string>();
}

template <class T>
void ReadValue(const json& value, std::vector<T>& out) {
  if (value.is_null()) return;
  Require(value.is_array(), "must be an array");
  for (const json& entry : value) {
    T item{};
    ReadNamed(entry, item, [&] { return "[" + std::to_string(out.size()) + "]"; });
    out.push_back(std::move(item));
  }
}

// Missing entries are 0, and those beyond the end are dropped.
template <std::size_t N>
void ReadValue(const json& value, std::array<int, N>& out) {
  std::vector<int> entries;
  ReadValue(value, entries);
  entries.resize(N);
  std::copy(entries.begin(), entries.end(), out.begin());
}

template <class T>
void Read(const json& value, T& out) {
  if constexpr (requires { ReadValue(value, out); }) {
    ReadValue(value, out);
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    ReadValue(value, number);
    if (kLastValue<T> >= 0 && (number < 0 || number > kLastValue<T>)) {
      throw StageFault{"", std::to_string(number) + " is unknown: must be 0 to " + std::to_string(kLastValue<T>)};
    }
    out = static_cast<T>(number);
  } else {
    Require(value.is_object(), "must be an object");
    RecordFields<T>::Visit(out, [&value](const char* key, auto& member) {
      const auto found = value.find(key);
      if (found != value.end()) ReadNamed(*found, member, [key] { return std::string(key); });
    });
  }
}

}  // namespace record_reader

inline nlohmann::json ParseJson(std::string_view text, const std::string& file) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw StageError(file, "", "is not JSON (at byte " + std::to_string(error.byte) + ")");
  } catch (const nlohmann::json::out_of_range&) {
    throw StageError(file, "", "holds too large a number");
  }
}

// Unknown keys are ignored and missing ones keep their defaults.
template <class Record>
Record ReadRecord(const nlohmann::json& value, const std::string& file) {
  Record record;
  try {
    record_reader::Read(value, record);
  } catch (const StageFault& fault) {
    throw fault.In(file);
  }
  return record;
}

}  // namespace wc
