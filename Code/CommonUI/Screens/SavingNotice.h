#pragma once

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/Reactive/IDisposable.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

class TextLabel;
class UIButton;
class UiRect;

/// Tells the player, over every screen, that progress cannot be saved, for as long as that lasts, and then for a few
/// seconds that it is saved again. The sentence stands in its place only where it covers no text of the screen. During
/// play, and wherever it would cover a text, a small button in the top left corner stands for it, and a tap on that
/// shows the sentence beside it for a few seconds: in play in place of the level bar, elsewhere over a veil that hides
/// the screen, so that it covers nothing that a player reads.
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
  /// Where the sentence stands, laid out also while it is hidden, so that it can be told whether it would cover a text.
  Handle<UiRect> _place;
  StateToggleBool _shown;
  /// The same sentence, beside the button of play.
  Handle<TextLabel> _textInPlay;
  Handle<UIButton> _ask;
  StateToggleBool _askShown;
  StateToggleBool _answerShown;
  StateToggleBool _veiled;
  TranslationKey _cannotSave;
  TranslationKey _savedAgain;
  AUTHORED_FIELDS(_text, _place, _shown, _textInPlay, _ask, _askShown, _answerShown, _veiled, _cannotSave, _savedAgain);

  /// While saving fails, and for a moment once it works again.
  Moment _announced;
  /// For a moment after a tap on the button of play.
  Moment _asked;
  /// Whether the sentence's place covers no other text, as the last layout left the screen.
  IRxRef<bool> _hasRoom = RxRef<bool>::a(true);
  bool _settled = false;
};

}  // namespace brisk
