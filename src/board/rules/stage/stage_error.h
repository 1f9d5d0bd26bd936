#pragma once

#include <stdexcept>
#include <string>

namespace wc {

// A stage or the spawn tables cannot be used. Reads "12.json: stages[3].uid: 7 is no block value".
class StageError : public std::runtime_error {
 public:
  // `field` is empty for a fault of the whole file.
  StageError(const std::string& file, const std::string& field, const std::string& reason)
      : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + reason) {}
};

// A fault within a record, before it is known which file it came from.
struct StageFault {
  std::string field;
  std::string reason;

  StageError In(const std::string& file) const { return {file, field, reason}; }
};

}  // namespace wc
