#include "platform/desktop/system/heap.h"

#include <malloc.h>

namespace wc {

void KeepLargeBlocksReturnable() {
  constexpr int kLargeBlock = 256 * 1024;  // bytes: a picture of 128 by 128 pixels, or a second of sound
  // A threshold that is set stays where it is; by itself it rises to the size of the largest block freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace wc
