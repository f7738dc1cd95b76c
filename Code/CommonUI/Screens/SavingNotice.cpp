/*
 * Tells the player when saving fails and when it works again. Two moments, the announcement and
 * the player's question, are joined in `setup` with the save state, the game state and `_hasRoom`
 * to choose between the open sentence and a button that reveals it. `onFrame` advances the
 * toggles, measures the room again, which feeds back into that choice, and moves the button to a
 * free place.
 */
#include "Code/CommonUI/Screens/SavingNotice.h"

#include <algorithm>

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Lib/Persistence/SavingFails.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Text/Markup.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiQuery.h"
#include "Engine/UI/UiRect.h"

namespace brisk {

REGISTER_KIND(Component, SavingNotice);

// Drops the earlier timer first; otherwise a moment begun at 0 s for 5 s and again at 3 s would
// end at 5 s instead of 8 s. Without `seconds` it lasts until `end` or the next `start`.
void SavingNotice::Moment::start(const ITracker& tracker, Option<float> seconds) {
  ending.dispose();
  on.set(true);
  if (!seconds) return;
  ending = ASync::delayedAction(*seconds, [cell = on] { cell.set(false); });
  tracker.track(ending);
}

void SavingNotice::Moment::end() {
  ending.dispose();
  on.set(false);
}

void SavingNotice::setup(const CommonUIContext& context) {
  const IRxVal<bool> fails = savingFailsRx();
  const IRxVal<std::string> sentence =
      zip(fails, _cannotSave.getRx(), _savedAgain.getRx(),
          [](bool isFailing, const std::string& cannotSave, const std::string& savedAgain) {
            return isFailing ? cannotSave : savedAgain;
          });
  context.bind(_text, sentence);
  context.bind(_textInPlay, sentence);

  // A failure already present at setup is announced. A working save is not, since no failure came
  // before it, and so the subscription below skips the current value.
  if (fails.value()) _announced.start(context.tracker(), None);
  fails.subscribeWithoutEmit(context.tracker(), [this, tracker = context.tracker()](bool isFailing) {
    _announced.start(tracker, isFailing ? Option<float>(None) : Some::a(secondsShownOnceSaved));
  });
  _ask->onClick().subscribe(context.tracker(), [this, tracker = context.tracker()] {
    _asked.start(tracker, Some::a(secondsShownWhenAsked));
  });
  _unveil->onClick().subscribe(context.tracker(), [this] { _asked.end(); });

  const IRxVal<bool> playing =
      context.state().map([](const ICommonGameState& state) { return state.is<ICommonGameState::Playing>(); });
  zipSubscribe(_announced.on, playing, fails, _asked.on, _hasRoom, context.tracker(),
               [this](bool due, bool inPlay, bool isFailing, bool isAsked, bool hasRoom) {
                 if (!isFailing && isAsked) _asked.end();
                 _failing = isFailing;
                 const auto show = [this](StateToggleBool& toggle, bool shown) {
                   // The first pass sets the toggles at once; later ones start a transition that
                   // `onFrame` moves on.
                   if (_settled) {
                     toggle.DoTransitionManualUpdate(shown);
                   } else {
                     toggle.SetInstant(shown);
                   }
                 };
                 // In play, or where other text is in the way, the sentence waits behind the
                 // button. A failure in play shows just the button, and a click adds the answer.
                 const bool byButton = inPlay || !hasRoom;
                 show(_shown, due && !byButton);
                 show(_askShown, byButton && isFailing);
                 show(_answerShown, byButton && isFailing && isAsked);
                 show(_veiled, !inPlay && !hasRoom && isFailing && isAsked);
                 _settled = true;
               });
}

void SavingNotice::onFrame() {
  _shown.update();
  _askShown.update();
  _answerShown.update();
  _veiled.update();
  const Rect place = _place->screenRect();
  const std::vector<const TextLabel*> labels = UiQuery::visibleLabels();
  // Only labels outside this notice that overlap the place and have visible text count; one
  // holding nothing but markup leaves room.
  _hasRoom.set(std::none_of(labels.begin(), labels.end(), [this, place](const TextLabel* label) {
    const auto* rect = label->owner().findComponent<UiRect>();
    return rect && !label->owner().isWithin(owner()) && rect->screenRect().overlaps(place) &&
           !Markup::parse(label->text()).visibleText().empty();
  }));
  // It keeps its place while it tells its sentence, which stands beside it.
  if (_failing && !_asked.on.value()) placeAsk();
}

Rect SavingNotice::areaOfAsk(const Place& place) const {
  const UiRect& ask = *_ask->owner().component<UiRect>();
  const UiRect& parent = *ask.parentRect();
  const Rect area = parent.screenRect();
  // Where the parent is 540 units and 1080 pixels wide, this is 2, and a 50-unit button covers 100
  // pixels.
  const float pixelsPerUnit = area.width / parent.size().x;
  const Vector2 size = ask.size() * pixelsPerUnit;
  const Vector2 pivot = area.pointAt(place._anchor.middle()) + place._ask * pixelsPerUnit;
  // The anchor's middle is also the pivot, as `placeAsk` sets it, so the area tested is the one
  // the button will take.
  return {pivot - scale(size, place._anchor.middle()), size};
}

void SavingNotice::placeAsk() {
  const std::vector<VisibleGraphic> graphics = UiQuery::graphicsInFront(owner());
  const auto isFree = [this, &graphics](const Place& place) {
    const Rect area = areaOfAsk(place);
    return std::none_of(graphics.begin(), graphics.end(),
                        [area](const VisibleGraphic& graphic) { return graphic.area.overlaps(area); });
  };
  const auto found = std::find_if(_places.begin(), _places.end(), isFree);
  // The first free place in the list wins; with none free the button goes to place 0.
  const std::size_t chosen = found == _places.end() ? 0 : static_cast<std::size_t>(found - _places.begin());
  if (chosen == _standsAt) return;
  _standsAt = chosen;
  const Place& place = _places[chosen];
  UiRect& ask = *_ask->owner().component<UiRect>();
  ask.setPivot(place._anchor.middle());
  ask.setPlacement(place._anchor, place._ask, ask.sizeDelta());
  _answer->setPivot(place._answerPivot);
  _answer->setPlacement(place._anchor, place._answer, _answer->sizeDelta());
}

}  // namespace brisk
