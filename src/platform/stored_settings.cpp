/*
 * Holds integers and strings in a map that mirrors one JSON file. The constructor fills the map,
 * lookups never touch the disk, and a change rewrites the whole file through Save. Save records in
 * isUnwritten_ whether the file fell behind, which Set consults before it skips a write.
 */
#include "platform/stored_settings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/files.h"

namespace wc {
namespace {

using nlohmann::json;

// The parser keeps non-negative integers as unsigned, and these need their own check: read as
// signed, 18446744073709551615 would become -1 and seem to fit. Numbers with a fraction or
// exponent are refused.
bool FitsInt(const json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) return;

  const json stored = json::parse(ReadFile(file_).value_or(""), nullptr, false);
  // An empty file comes here as well, since empty text does not parse.
  if (!stored.is_object()) {
    MoveAside(file_);
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) values_[key] = value.get<std::string>();
    if (FitsInt(value)) values_[key] = value.get<int>();
  }
  // A smaller map means that some entry was neither a string nor an int: {"a": 1, "b": true} gives
  // 1 against 2. The readable rest is written back only once the original has been moved aside, so
  // that it is not overwritten here.
  if (values_.size() != stored.size() && MoveAside(file_)) Save();
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

bool StoredSettings::HasKey(std::string_view key) const { return values_.contains(key); }

bool StoredSettings::SetInt(std::string_view key, int value) { return Set(key, value); }

void StoredSettings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void StoredSettings::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

bool StoredSettings::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Setting the same value again costs no write, unless the last write failed: then it serves as a
  // retry.
  if (found != values_.end() && found->second == value && !isUnwritten_) return true;
  values_[std::string(key)] = std::move(value);
  return Save();
}

bool StoredSettings::Save() {
  json stored = json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  // Text that is not valid UTF-8 would make dump throw; with this handler the bad bytes become
  // replacement characters.
  isUnwritten_ = !WriteFileSafely(file_, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
  return !isUnwritten_;
}

}  // namespace wc
