#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/Reactive/IDisposable.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/UiAnchor.h"

namespace brisk {

class TextLabel;
class UIButton;
class UiRect;

/// Tells the player, over every screen, that progress cannot be saved, for as long as that lasts, and then for a few
/// seconds that it is saved again. The sentence stands in its place only where it covers no text of the screen. During
/// play, and wherever it would cover a text, a small button stands for it, in the first of its places where it covers
/// nothing of the screen, and a tap on that shows the sentence beside it for a few seconds: in play in place of the
/// level bar, elsewhere over a veil that hides the screen until the time is up or a tap on the veil ends it, so that it
/// covers nothing that a player reads.
class SavingNotice final : public CommonScreen {
 public:
  /// Seconds of game time.
  static constexpr float secondsShownOnceSaved = 3;
  /// Seconds of game time.
  static constexpr float secondsShownWhenAsked = 3;

  void setup(const CommonUIContext& context) override;
  void onFrame() override;

 private:
  /// Where the button may stand, and the sentence that it tells, in the button's parent. The button's pivot is the
  /// point of the parent that it is anchored to.
  struct Place {
    UiAnchor _anchor;
    Vector2 _ask;
    Vector2 _answerPivot;
    Vector2 _answer;
    AUTHORED_FIELDS(_anchor, _ask, _answerPivot, _answer);
  };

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
  /// The sentence's box beside the button.
  Handle<UiRect> _answer;
  /// In order of preference.
  std::vector<Place> _places;
  /// The veil, which ends the sentence at a tap.
  Handle<UIButton> _unveil;
  StateToggleBool _askShown;
  StateToggleBool _answerShown;
  StateToggleBool _veiled;
  TranslationKey _cannotSave;
  TranslationKey _savedAgain;
  AUTHORED_FIELDS(_text, _place, _shown, _textInPlay, _ask, _answer, nonEmpty(_places), _unveil, _askShown,
                  _answerShown, _veiled, _cannotSave, _savedAgain);

  /// Where the button would cover, in screen pixels, if it stood in `place`, whether it is shown or not.
  Rect areaOfAsk(const Place& place) const;
  /// Moves the button to the first of its places that overlaps no graphic in front of the screen, or else to the first.
  void placeAsk();

  /// While saving fails, and for a moment once it works again.
  Moment _announced;
  /// For a moment after a tap on the button of play.
  Moment _asked;
  /// Whether the sentence's place covers no other text, as the last layout left the screen.
  IRxRef<bool> _hasRoom = RxRef<bool>::a(true);
  bool _settled = false;
  /// Only then does the button move, so that a game whose saves work looks and plays the same.
  bool _failing = false;
  /// The index of the place where the button was last put; none while it stands as authored.
  std::optional<std::size_t> _standsAt;
};

}  // namespace brisk
