#pragma once

#include <string>
#include <string_view>

#include "state/nrbf/type.h"
#include "state/nrbf/value.h"

// Records as JSON: fields by name and in order, enumerations as integers, lists as arrays, 64-bit numbers exact.
namespace wc::nrbf {

enum class JsonStyle {
  kAsStored,  // indented; a null is null and a missing field is left out
  kCompact,   // no white space; whatever is absent is written as its empty value
};

std::string WriteJson(const Type& type, const Value& record, JsonStyle style);

enum class UnknownFields { kIgnore, kRefuse };

// Fields that the text lacks or gives as null get their empty value. Throws an Error that names the place, such as
// "scoreList[3].star".
Value ReadJson(const Type& type, std::string_view text, UnknownFields unknownFields);

}  // namespace wc::nrbf
