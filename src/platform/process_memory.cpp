#include "platform/process_memory.h"

#include <malloc.h>

namespace platform {

// A fixed threshold also stops the allocator from raising it each time such a block is freed.
constexpr int kLargeBlockBytes = 256 << 10;

void ReturnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

void ReturnFreedPages() { malloc_trim(0); }

}  // namespace platform
