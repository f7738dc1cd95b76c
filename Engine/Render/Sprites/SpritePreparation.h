#pragma once

#include "Engine/Scene/Handle.h"

namespace brisk {

class Sprite;

/// Sprites that a screen may show before long. Drawn frames rasterise them after their own picture, within a budget
/// of processor time, so that the frame which first shows one finds it ready.
class SpritePreparation {
 public:
  /// `density` as for `Sprite::region`. A sprite that has gone by its turn is left out.
  static void add(Handle<Sprite> sprite, float density);
  /// Prepares sprites in the order they were added, until one of them uses up what this frame may spend.
  static void prepareSome();
};

}  // namespace brisk
