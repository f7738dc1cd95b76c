#pragma once

namespace brisk {

/// Stops the allocator from handing freed memory straight back to the system. A software rasteriser frees and takes
/// megabytes in every frame, and the page faults would make its frames erratically three times slower.
void keepFreedMemory();

}  // namespace brisk
