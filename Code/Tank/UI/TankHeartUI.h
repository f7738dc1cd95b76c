#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class UiRect;
class VornetManagerV2;
}  // namespace brisk

namespace brisk::tank {

/// One heart of the row. A lost one stays in its place.
class TankHeartUI final : public Component {
 public:
  /// A heart lost at `leftFrom`, a point of the screen in pixels, first flies from there to its place in the row.
  void setAlive(bool alive, Option<Vector2> leftFrom = None);

  void onCreated() override;
  void onFrame() override;

 private:
  Handle<VornetManagerV2> _diedTween;
  /// A copy of the heart that flies in to the row; hidden at rest.
  Handle<UiRect> _flight;
  AUTHORED_FIELDS(_diedTween, _flight);

  bool _isAlive = true;
  Vector2 _flightFrom;
  float _flown = 1;
};

}  // namespace brisk::tank
