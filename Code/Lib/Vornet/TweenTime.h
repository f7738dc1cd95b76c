#pragma once

#include <cstdint>

namespace brisk {

/// When in the frame a manager is advanced, and by which clock.
enum class TweenTime : std::uint8_t { OnUpdate, OnUpdateUnscaled, OnLateUpdate, OnLateUpdateUnscaled, OnFixedUpdate };

}  // namespace brisk
