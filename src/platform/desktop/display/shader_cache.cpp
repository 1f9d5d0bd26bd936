/*
 * Switches Mesa's shader cache off when under 16 MiB are free.
 */
#include "platform/desktop/display/shader_cache.h"

#include <cstdlib>

namespace wc {

void AvoidShaderCacheOnFullDisk(const std::filesystem::path& cacheFolder) {
  constexpr std::uintmax_t kRoomNeeded = 16 << 20;
  std::error_code error;
  std::filesystem::path existing = cacheFolder;
  while (existing.has_relative_path() && !std::filesystem::exists(existing, error)) existing = existing.parent_path();
  // When space() fails it reports the largest number, so the cache stays on.
  if (std::filesystem::space(existing, error).available < kRoomNeeded) setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

}  // namespace wc
