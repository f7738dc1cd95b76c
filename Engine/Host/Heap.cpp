/*
 * Raises the allocator's trim threshold to 256 MiB for the whole process.
 */
#include "Engine/Host/Heap.h"

#include <malloc.h>

namespace brisk {

void keepFreedMemory() {
  constexpr int keptBytes = 256 << 20;
  mallopt(M_TRIM_THRESHOLD, keptBytes);
}

}  // namespace brisk
