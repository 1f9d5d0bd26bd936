#include "state/records/record_file.h"

#include <fmt/core.h>

#include "base/log.h"
#include "state/nrbf/binary_form.h"
#include "state/nrbf/budget.h"

namespace wc {

std::string ReadStreamFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw nrbf::Error(error.message());
  if (size > nrbf::kMaxStreamBytes) throw nrbf::Error("the file is larger than any record of the game");
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw nrbf::Error("the file cannot be read");
  return std::move(*bytes);
}

std::optional<nrbf::Value> ReadRecordFile(const std::filesystem::path& path, const nrbf::Type& type) {
  // A file not written yet is a new player's normal start, not something to report.
  std::error_code error;
  if (symlink_status(path, error).type() == std::filesystem::file_type::not_found) return {};
  try {
    return nrbf::ReadStream(ReadStreamFile(path), {&type}).value;
  } catch (const nrbf::Error& error) {
    Log(fmt::format("{}: {}", path.string(), error.what()));
    return {};
  }
}

bool WriteRecordFile(const std::filesystem::path& path, const nrbf::Type& type, const nrbf::Value& record,
                     Durability durability) {
  return WriteFileSafely(path, nrbf::WriteStream(type, record), durability);
}

}  // namespace wc
