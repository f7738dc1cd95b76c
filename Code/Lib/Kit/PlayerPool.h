#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace brisk {

/// Idle components on deactivated objects; the one that has rested longest is used first.
template <class Player>
class PlayerPool {
 public:
  /// Empty when there is none. Its object is still inactive.
  Handle<Player> take() {
    Handle<Player> player;
    while (!player && !_idle.empty()) {
      player = _idle.front();
      _idle.erase(_idle.begin());
    }
    return player;
  }

  /// One that was destroyed is just forgotten.
  void retire(Handle<Player> player) {
    if (!player) return;
    _idle.push_back(player);
    player->owner().setActive(false);
  }

 private:
  std::vector<Handle<Player>> _idle;
};

}  // namespace brisk
