#pragma once

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/Reactive/IDisposable.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

class TextLabel;
class UIButton;

/// Tells the player, over every screen, that progress cannot be saved, for as long as that lasts, and then for a few
/// seconds that it is saved again. During play it leaves the field free: a small button beside the level bar stands
/// for the sentence, and a tap on it shows the sentence for a few seconds.
class SavingNotice final : public CommonScreen {
 public:
  /// Seconds of game time.
  static constexpr float secondsShownOnceSaved = 3;
  /// Seconds of game time.
  static constexpr float secondsShownWhenAsked = 3;

  void setup(const CommonUIContext& context) override;
  void onFrame() override;

 private:
  /// A cell that is true for a while.
  struct Moment {
    IRxRef<bool> on = RxRef<bool>::a(false);
    IDisposable ending;

    /// Back to false after `seconds`, unless started again meanwhile; for good with no `seconds`.
    void start(const ITracker& tracker, Option<float> seconds);
    void end();
  };

  Handle<TextLabel> _text;
  StateToggleBool _shown;
  /// The same sentence, beside the button of play.
  Handle<TextLabel> _textInPlay;
  Handle<UIButton> _ask;
  StateToggleBool _askShown;
  StateToggleBool _answerShown;
  TranslationKey _cannotSave;
  TranslationKey _savedAgain;
  AUTHORED_FIELDS(_text, _shown, _textInPlay, _ask, _askShown, _answerShown, _cannotSave, _savedAgain);

  /// While saving fails, and for a moment once it works again.
  Moment _announced;
  /// For a moment after a tap on the button of play.
  Moment _asked;
  bool _settled = false;
};

}  // namespace brisk
