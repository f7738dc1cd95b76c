#pragma once

#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class UIButton;

/// A second colour for a button, while it tells of a state (a spin that costs nothing, a unit already in use) rather
/// than offering what it usually does. The button's own looks still press it, and a disabled button never shows the
/// tone, so content lays the tone over the face and the lip that those looks colour.
class ButtonTone final : public Component {
 public:
  void setShown(bool shown) { _shown = shown; }
  /// After the button has chosen its look for the frame.
  void onLateFrame() override;

 private:
  Handle<UIButton> _button;
  StateToggleBool _tone;
  AUTHORED_FIELDS(_button, _tone);

  bool _shown = false;
};

}  // namespace brisk
