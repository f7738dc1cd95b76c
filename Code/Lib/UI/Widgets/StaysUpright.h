#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Keeps a label on something that turns, such as a wheel's sector, from reading upside down: once its top points
/// down the screen, it turns half a turn about its own middle.
class StaysUpright final : public Component {
 public:
  void onLateFrame() override;

 private:
  AUTHORED_FIELDS();
};

}  // namespace brisk
