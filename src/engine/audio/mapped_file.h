#pragma once

#include <filesystem>
#include <string_view>

namespace wc {

// A file's bytes without a copy. Opening takes microseconds: the system reads ahead in the background.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // Empty when the file is missing or cannot be read.
  std::string_view bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
};

}  // namespace wc
