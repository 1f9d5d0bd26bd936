#pragma once

#include <optional>
#include <vector>

#include "state/nrbf/budget.h"
#include "state/nrbf/graph/byte_reader.h"
#include "state/nrbf/graph/object_graph.h"

// The pieces of a stream that hold no further records.
namespace wc::nrbf {

Slot ReadPrimitive(ByteReader& in, PrimitiveType type);

// What follows the object id in one of the four records that describe a class.
ClassLayout ReadClassLayout(ByteReader& in, RecordType record, const std::vector<const Type*>& known, Budget& budget);

struct ArrayLayout {
  size_t length = 0;
  std::optional<PrimitiveType> primitive;
  bool isPlain = true;  // one dimension, counted from 0
};

// What follows the object id in one of the four array records.
ArrayLayout ReadArrayLayout(ByteReader& in, RecordType record);

}  // namespace wc::nrbf
