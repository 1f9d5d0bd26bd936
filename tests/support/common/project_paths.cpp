/*
 * Joins relative paths to the source and build folders; an absolute argument would replace them.
 */
#include "support/common/project_paths.h"

namespace wc {

std::filesystem::path SourcePath(const std::filesystem::path& relative) { return WC_SOURCE_DIR / relative; }

std::filesystem::path BuildPath(const std::filesystem::path& relative) { return WC_BUILD_DIR / relative; }

}  // namespace wc
