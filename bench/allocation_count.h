#pragma once

namespace wc {

// How often this thread has called `operator new`.
long AllocationCount();

}  // namespace wc
