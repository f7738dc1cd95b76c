#pragma once

#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class BoxCollider;
}  // namespace brisk

namespace brisk::merge {

class MergeGameGridCell final : public Component {
 public:
  Handle<BoxCollider> boxCollider() const { return _boxCollider; }
  /// On while a dragged unit hovers here.
  StateToggleBool& isSelected() { return _isSelected; }

 private:
  Handle<BoxCollider> _boxCollider;
  StateToggleBool _isSelected;
  AUTHORED_FIELDS(_boxCollider, _isSelected);
};

}  // namespace brisk::merge
