#pragma once

#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class Image;
class UIButton;
}  // namespace brisk

namespace brisk::tank {

/// A tank's picture as a button, with the looks of a choice.
class CommonUIMainUnitIcon final : public Component {
 public:
  Handle<Image> icon() const { return _icon; }
  Handle<UIButton> button() const { return _button; }
  StateToggleBool& unlocked() { return _unlocked; }
  StateToggleBool& selected() { return _selected; }
  StateToggleBool& chosen() { return _chosen; }

  void onFrame() override;

 private:
  Handle<Image> _icon;
  Handle<UIButton> _button;
  StateToggleBool _unlocked;
  StateToggleBool _selected;
  StateToggleBool _chosen;
  AUTHORED_FIELDS(_icon, _button, _unlocked, _selected, _chosen);
};

}  // namespace brisk::tank
