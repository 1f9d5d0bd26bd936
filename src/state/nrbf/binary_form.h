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
  // What no build of the game writes, such as a member name it never had or a text that is no UTF-8: the stream is
  // damaged or comes from a newer game. Empty when the record is all there, as an older build wrote it.
  std::string damage;
};

// Reads a stream whose root is a record of one of the types. Members are matched by name, and those that the type
// does not know are passed over. Bytes of a text that are no UTF-8 read as U+FFFD, so that only UTF-8 is written
// back. Any bytes at all give a document or an Error, in bounded time and memory.
Document ReadStream(std::string_view bytes, const std::vector<const Type*>& roots);

// Lays a record out as the format's standard writer does. Missing fields stay missing.
std::string WriteStream(const Type& type, const Value& record);

}  // namespace wc::nrbf
