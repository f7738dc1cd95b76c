#pragma once

namespace brisk {

/// Whether an effect's points stay where they are in the world, or move with its object.
enum class EffectSpace { World, Local };

/// Whether an effect turns toward the camera, or lies flat as if painted on the ground.
enum class EffectFacing { Camera, Ground };

}  // namespace brisk
