#pragma once

#include <string>

#include "Code/Lib/Sounds/IEffectAction.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class TextLabel;

/// Lets an amount such as "+640" or "+1.2K" run up from zero when its label first shows. Other texts are left alone.
class CountUpText final : public Component {
 public:
  void onStarted() override;

 private:
  Routine countUp(std::string finalText);

  Handle<TextLabel> _label;
  float _seconds = 0.8f;
  IEffectActions _onCounted;
  AUTHORED_FIELDS(_label, nonZero(quantity<quantities::Seconds>(_seconds)), _onCounted);
};

}  // namespace brisk
