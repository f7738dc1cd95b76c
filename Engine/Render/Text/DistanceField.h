#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brisk {

/// For each pixel of an anti-aliased shape, how far its centre lies inside the shape, in pixels; negative outside.
/// `coverage` holds rows of `width` pixels, 255 where the shape covers one wholly.
std::vector<float> signedDistances(std::span<const std::uint8_t> coverage, int width);

}  // namespace brisk
