/*
 * Makes a uniquely named folder through mkdtemp and removes its whole tree on destruction.
 */
#include "support/common/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace wc {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "wildchorus-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace wc
