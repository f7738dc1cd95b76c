#pragma once

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class Animator;
}

namespace brisk::topdown {

/// The set around the hero in the menus, with a camera of its own that stands close enough to show what the shop sells.
class Lobby final : public Component {
 public:
  /// Stays until play begins.
  void init(const IRxVal<ICommonGameState>& state) const;

  void onStarted() override;

 private:
  /// Inactive at first. Of several cameras and skies the last one enabled counts, so it must follow the scene's own.
  Handle<SceneObject> _stage;
  /// Hears the flag "shop".
  Handle<Animator> _animator;
  AUTHORED_FIELDS(_stage, _animator);
};

}  // namespace brisk::topdown
