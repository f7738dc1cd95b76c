#pragma once

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

class TextLabel;

/// Tells the player, over every screen, that progress cannot be saved, for as long as that lasts, and then for a few
/// seconds that it is saved again.
class SavingNotice final : public CommonScreen {
 public:
  /// Seconds of game time.
  static constexpr float secondsShownOnceSaved = 3;

  void setup(const CommonUIContext& context) override;
  void onFrame() override;

 private:
  Handle<TextLabel> _text;
  StateToggleBool _shown;
  TranslationKey _cannotSave;
  TranslationKey _savedAgain;
  AUTHORED_FIELDS(_text, _shown, _cannotSave, _savedAgain);
};

}  // namespace brisk
