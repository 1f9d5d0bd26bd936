#pragma once

namespace wc {

// Pictures, sounds and texts are large blocks that come and go with the views. The C library would come to keep such
// blocks in its heap once freed, so that the resident size rose by steps; this has it give each one back to the
// system when it is freed. Call it before anything large is made.
void KeepLargeBlocksReturnable();

}  // namespace wc
