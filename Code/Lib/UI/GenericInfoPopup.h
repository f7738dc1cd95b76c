#pragma once

#include <string_view>

#include "Code/Lib/Functional/Nothing.h"
#include "Code/Lib/Reactive/Future.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class TextLabel;
class UIButton;
class VornetManagerV2;

/// The one popup that tells the player something: a title, a message and an OK button.
class GenericInfoPopup final : public Component {
 public:
  /// Completes when OK has been clicked and the popup has closed. It closes also when the caller drops the future.
  Future<Nothing> show(std::string_view title, std::string_view message);
  /// Hides it at once. A pending `show` goes on waiting for the next OK.
  void hide();

 private:
  Handle<TextLabel> _title;
  Handle<TextLabel> _message;
  Handle<UIButton> _okButton;
  /// Its start is the hidden popup, its end the shown one.
  Handle<VornetManagerV2> _vornetManager;
  AUTHORED_FIELDS(_title, _message, _okButton, _vornetManager);
};

}  // namespace brisk
