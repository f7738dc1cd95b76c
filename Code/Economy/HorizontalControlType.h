#pragma once

namespace brisk {

/// How the player steers. The numbers are stored.
enum class HorizontalControlType { Swipe = 0, Follow = 1 };

}  // namespace brisk
