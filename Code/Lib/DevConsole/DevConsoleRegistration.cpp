// The half of `DevConsole` that makes buttons and overlay lines.

#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Lib/Functional/Measures/AverageNumber.h"
#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

// Stands for "no override" in the stored text, so a serialized override must not be this exact
// string, or it would read back as None.
constexpr const char* noOverride = "__none__";

/// An active copy of `original` beside it, until `tracker` ends.
template <class T>
Handle<T> showCopy(Handle<T> original, const ITracker& tracker) {
  // The copy takes the parent of `original`, so it lands in the same container as the template.
  const Handle<T> copy = instantiate(original, original->owner().parent());
  copy->owner().setActive(true);
  tracker.track([copy] {
    if (copy) copy->owner().destroy();
  });
  return copy;
}

auto shownAs(const char* pattern) {
  return [pattern](Handle<TextLabel> label, float value) { label->setText(format(pattern, value)); };
}

// The lambda is mutable because it owns its samples and adds one at each call. The span of the
// average therefore depends on how often it is polled: 30 samples taken once a frame cover about
// half a second at 60 frames a second.
auto movingAverage(int sampleCount, float (*sample)()) {
  return [samples = AverageNumber(sampleCount), sample]() mutable {
    samples.add(sample());
    return samples.average();
  };
}

// Unscaled time keeps the rate right when the game's time is slowed or stopped. A frame of 0.02 s
// gives 50.
float framesPerSecond() { return 1 / Clock::unscaledDeltaTime(); }

// The cast comes before the divisions, which would otherwise drop the fraction: 1572864 bytes give
// 1.5.
float megabytesInUse() { return static_cast<float>(Device::memoryInUse()) / 1024 / 1024; }

}  // namespace

DevConsole::StoredOverride::StoredOverride(const std::string& name)
    : _stored(PrefValString("DevConsole-" + name, noOverride)) {}

Option<std::string> DevConsole::StoredOverride::value() const {
  return Some::opt(_stored.value() != noOverride, _stored.value());
}

void DevConsole::StoredOverride::set(const Option<std::string>& serialized) const {
  _stored.set(serialized.getOrElse(noOverride));
}

IRxVal<bool> DevConsole::StoredOverride::isSet() const {
  return _stored.map([](const std::string& stored) { return stored != noOverride; });
}

void DevConsole::registerButton(const std::string& name, Action action, const ITracker& tracker) {
  registerToggle(RxVal::a(name), std::move(action), tracker);
}

void DevConsole::registerToggle(const IRxVal<std::string>& nameRx, Action action, const ITracker& tracker) {
  const Handle<UIButton> button = showCopy(_buttonTemplate, tracker);
  button->onClick().subscribe(tracker, std::move(action));
  const auto label = button->owner().componentInChildren<TextLabel>();
  // A template without a label still gives a working button, but then the object is not renamed
  // either.
  if (!label) return;
  // The object's name stops at the first colon, so "FPS: shown" and "FPS: hidden" both leave
  // "FPS". Without a colon, `find` answers `npos` and `substr` keeps the whole name.
  nameRx.subscribe(tracker, [button, label](const std::string& name) {
    label->setText(name);
    // Playtests tap by name.
    button->owner().setName(name.substr(0, name.find(':')));
  });
}

IRxVal<Option<DevConsole::Reading>> DevConsole::readingsWhile(const IRxVal<bool>& enabledRx,
                                                              const Closure<Reading()>& read, bool onUpdate) {
  return enabledRx.flatMap([read, onUpdate](bool enabled) {
    if (!enabled) return RxVal::a(Option<Reading>());
    const auto ticks = onUpdate ? ASync::instance().onUpdate().discardValue() : ASync::everyXSeconds(1);
    // Starts as None, so an overlay that was just enabled has no reading until the first tick,
    // which without `onUpdate` is a matter of a second.
    return ticks.toRxVal(IRxObservableToIRxValMode::notUpdatedWithoutSubscribers(), Option<Reading>(),
                         [read] { return Some::a(read()); });
  });
}

void DevConsole::registerOverlay(const std::string& name, const IRxVal<Option<Reading>>& readingRx, Action toggleAction,
                                 const ITracker& tracker, bool showValueOnButton) {
  // The state follows a colon so that `registerToggle` can cut it off and the object's name stays
  // the same while the text changes.
  const auto buttonText = [name, showValueOnButton](const Option<Reading>& reading) {
    if (showValueOnButton) return name + ": " + (reading ? reading->text : "no override");
    return name + (reading ? ": shown" : ": hidden");
  };
  registerToggle(readingRx.map(buttonText), std::move(toggleAction), tracker);

  const IRxVal<bool> isShown = readingRx.map([](const Option<Reading>& reading) { return reading.isSome(); });
  // The line belongs to `whileShown` rather than `tracker`, so it goes when the overlay is hidden
  // and a new one is made at the next showing.
  isShown.subscribeWithSubTracker(
      tracker, [readingRx, original = _overlayTextTemplate](bool shown, const ITracker& whileShown) {
        if (!shown) return;
        // The capture is initialized once, when the subscription is made, so one line serves the
        // readings that follow instead of a new copy for each.
        readingRx.subscribe(whileShown, [line = showCopy(original, whileShown)](const Option<Reading>& reading) {
          if (reading) reading->showOn(line);
        });
      });
}

void DevConsole::registerBuiltInOverlays(const ITracker& tracker) {
  registerOverlayAndToggleWithPrefVal("FPS", shownAs("{0:0.0}"), movingAverage(30, framesPerSecond),
                                      /*onUpdate=*/true, tracker, /*showValueOnButton=*/false);
  registerOverlayAndToggleWithPrefVal("Memory usage", shownAs("{0:0}MB"), movingAverage(10, megabytesInUse),
                                      /*onUpdate=*/false, tracker, /*showValueOnButton=*/false);
}

}  // namespace brisk
