#pragma once

namespace brisk {

/// Which game's layout the common screens take.
enum class UiScreenType { Runner, Tanks, Merge, TopDown };

}  // namespace brisk
