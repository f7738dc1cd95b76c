#pragma once

#include <cstdint>

namespace brisk {

/// One number for every scene object's name, pose and active flag, and for all that is stored. Two runs that end with
/// the same one have, in practice, played the same.
uint64_t hashGameState();

}  // namespace brisk
