#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class VornetManagerV2;
}  // namespace brisk

namespace brisk::tank {

/// One heart of the row. A lost one stays in its place.
class TankHeartUI final : public Component {
 public:
  void setAlive(bool alive);

  void onCreated() override;

 private:
  Handle<VornetManagerV2> _diedTween;
  AUTHORED_FIELDS(_diedTween);

  bool _isAlive = true;
};

}  // namespace brisk::tank
