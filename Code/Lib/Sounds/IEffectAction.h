#pragma once

#include <vector>

#include "Engine/Assets/AnyKind.h"

namespace brisk {

/// One piece of feedback. A new kind is registered with `REGISTER_KIND(IEffectAction, ...)`.
class IEffectAction {
 public:
  class PlayUiSound;

  virtual ~IEffectAction() = default;
  virtual void invoke() const = 0;
};

/// The feedback that content attaches to a moment of the game.
class IEffectActions {
 public:
  void invoke() const;

 private:
  /// In content: the list of actions, or just a sound.
  void loadShorthand(const ContentValue& content);

  std::vector<AnyKind<IEffectAction>> _actions;
  AUTHORED_FIELDS(_actions);
};

}  // namespace brisk
