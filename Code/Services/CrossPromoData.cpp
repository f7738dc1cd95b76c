/*
 * Shows a popup that advertises another app and reports a watched ad once the player leaves it.
 * `create` narrows the template's entries to the other apps, `show` instantiates the template for
 * a random one of them, and `present` wires the new popup. From then on `tick` counts down once a
 * second until the close buttons appear. The input reservation, the clicks and the ticks all hang
 * on one tracker bound to the popup.
 */
#include "Code/Services/CrossPromoData.h"

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, CrossPromoData);

CrossPromoData::CrossPromoDataInit::CrossPromoDataInit(Handle<CrossPromoData> popupTemplate, std::vector<Entry> entries)
    : _template(popupTemplate), _entries(std::move(entries)) {}

Option<CrossPromoData::CrossPromoDataInit> CrossPromoData::CrossPromoDataInit::create(
    Handle<CrossPromoData> popupTemplate, const std::string& appPackageName) {
  // Works on a copy, so the template keeps its full list. With entries for apps A and B and A
  // running, only B is left; with A alone the answer is `None`, which also spares `show` a choice
  // from an empty list.
  std::vector<Entry> others = popupTemplate->_entries;
  std::erase_if(others, [&](const Entry& entry) { return entry._appPackageName == appPackageName; });
  if (others.empty()) return None;
  return Some::a(CrossPromoDataInit(popupTemplate, std::move(others)));
}

Future<bool> CrossPromoData::CrossPromoDataInit::show() const {
  const Entry entry = Exts::random(_entries);
  return instantiate(_template)->present(entry);
}

Future<bool> CrossPromoData::present(const Entry& entry) {
  const ITracker tracker = asDisposableTracker(*this);
  // Other input stays reserved for the popup until the tracker is disposed, however the popup
  // ends.
  tracker.track([input = Input::reserveForUi()]() mutable { input.reset(); });
  _image->setSprite(entry._sprite);

  // `leave` and the caller hold copies of this future that share one result. A second click does
  // no harm, as `tryComplete` lets the first completion stand.
  Future<bool> watched;
  const auto leave = [this, watched] {
    owner().destroy();
    watched.tryComplete(true);
  };
  for (const auto button : _openButtons) {
    button->onClick().subscribe(tracker, [leave, url = entry._url] {
      Device::openUrl(url);
      leave();
    });
  }
  for (const auto button : _closeButtons) {
    button->onClick().subscribe(tracker, leave);
    // Hidden until the countdown ends. The open buttons work from the start, and following the
    // link also counts as leaving.
    button->owner().setActive(false);
  }
  tracker.track(ASync::everyXSeconds(0, 1, [this] { return tick(); }));
  return watched;
}

bool CrossPromoData::tick() {
  // From 5, the calls show 4, 3, 2, 1 and 0, because the decrement comes before the text is made.
  // The sixth call reveals the close buttons and ends the ticking.
  if (_secondsLeft >= 1) {
    _text->setText(format(_willCloseInXSeconds.get_(), --_secondsLeft));
    return true;
  }
  for (const auto button : _closeButtons) button->owner().setActive(true);
  _text->setText(_readyToClose.get_());
  return false;
}

}  // namespace brisk
