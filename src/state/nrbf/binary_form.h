#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/nrbf/type.h"
#include "state/nrbf/value.h"

// Records as MS-NRBF streams.
namespace wc::nrbf {

struct Document {
  const Type* type;
  Value value;
};

// Reads a stream whose root is a record of one of the types. Members are matched by name, and those that the type
// does not know are passed over. Any bytes at all give a document or an Error, in bounded time and memory.
Document ReadStream(std::string_view bytes, const std::vector<const Type*>& roots);

// Lays a record out as the format's standard writer does. Missing fields stay missing.
std::string WriteStream(const Type& type, const Value& record);

}  // namespace wc::nrbf
