#pragma once

#include "Code/TopDown/TopDownGameData.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class CommonUI;
class Joystick;
}  // namespace brisk

namespace brisk::topdown {

/// The common screens and a joystick.
class TopDownGameUI final : public Component {
 public:
  Handle<Joystick> joystick() const { return _joystick; }

  /// Wires the screens for as long as the scene lasts. A new player's first run starts before this returns.
  void init(TopDownGameData::Init& live) const;

 private:
  Handle<CommonUI> _commonUI;
  Handle<Joystick> _joystick;
  /// Tells the controls during a new player's first room.
  Handle<SceneObject> _hint;
  AUTHORED_FIELDS(_commonUI, _joystick, _hint);
};

}  // namespace brisk::topdown
