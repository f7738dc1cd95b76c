#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Keeps a label on something that turns, such as a wheel's sector, from reading upside down: once its top points
/// down the screen, it turns half a turn about its own middle. A level one keeps its top pointing up the screen.
class StaysUpright final : public Component {
 public:
  void onLateFrame() override;

 private:
  /// For a short label, such as a multiplier, which reads best level; a long one reads best along its sector.
  bool _level = false;
  AUTHORED_FIELDS(_level);
};

}  // namespace brisk
