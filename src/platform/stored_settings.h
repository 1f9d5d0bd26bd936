#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace wc {

// Switches and counters by key, kept in one file that is written at every change. A damaged file is moved aside.
// A value of the other type reads as the default.
class StoredSettings {
 public:
  explicit StoredSettings(std::filesystem::path file);

  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;

  // True once the file holds the value. A change that could not be written is written with the next one.
  bool SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

 private:
  using Value = std::variant<int, std::string>;

  bool Set(std::string_view key, Value value);
  bool Save();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool isUnwritten_ = false;  // the file lags behind the values
};

}  // namespace wc
