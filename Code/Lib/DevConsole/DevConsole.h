#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Code/Lib/DevConsole/AccessGesture.h"
#include "Code/Lib/DevConsole/LogView.h"
#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Functional/Text.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// The testers' hidden overlay, behind a gesture and a digit code (docs/console.md). It shows the log, and the buttons
/// and overlay lines that others register; each of those lasts until the tracker given with it ends.
///
///     tracker.track(DevConsole::instance().subscribe([=](Handle<DevConsole> console) {
///       console->registerButton("Win", winLevel, tracker);
///     }));
///
/// An overlay's `applyText` takes `(Handle<TextLabel>, value)`. Its `getValue` is asked while it is on: in every frame
/// with `onUpdate`, else once a second.
class DevConsole final : public Component {
 public:
  enum class State { Closed, Visible, Hidden, PasswordInput };
  enum class Menu { Toggles, Log };
  using Action = std::function<void()>;

  /// Completes with the first console of the game, which outlives scene loads.
  static Future<Handle<DevConsole>> instance();
  /// False while there is no console.
  static bool isInstanceOpened();
  static void resetStatics();

  /// True only while `Visible`.
  bool isOpened() const { return _visible.currentState() == Some::a(State::Visible); }
  /// Ends the opening before it, if there is one.
  void open(bool skipPass);
  void close();

  void registerButton(const std::string& name, Action action, const ITracker& tracker);
  void registerToggle(const IRxVal<std::string>& nameRx, Action action, const ITracker& tracker);

  /// A line on the screen while `valueRx` has a value, and a button.
  template <class A, class ApplyText>
  void registerOverlayAndToggle(const std::string& name, const IRxVal<Option<A>>& valueRx, Action toggleAction,
                                ApplyText applyText, const ITracker& tracker, bool showValueOnButton) {
    const auto toReading = [applyText](const A& value) { return readingOf(value, applyText); };
    registerOverlay(name, valueRx.map([toReading](const Option<A>& value) { return value.map(toReading); }),
                    std::move(toggleAction), tracker, showValueOnButton);
  }

  /// A line on the screen from the first tick after `enabledRx` became true, and a button.
  template <class ApplyText, class GetValue>
  void registerOverlayAndToggle(const std::string& name, const IRxVal<bool>& enabledRx, Action toggleAction,
                                ApplyText applyText, GetValue getValue, bool onUpdate, const ITracker& tracker,
                                bool showValueOnButton) {
    const Closure<Reading()> read = [applyText, getValue]() mutable { return readingOf(getValue(), applyText); };
    registerOverlay(name, readingsWhile(enabledRx, read, onUpdate), std::move(toggleAction), tracker,
                    showValueOnButton);
  }

  /// An override that survives restarts. The button steps it with `toggleAction`, from one `Option` of what
  /// `deserialize` answers to the next. While there is one, the overlay is on and `apply` gets it at every tick.
  template <class ApplyText, class GetValue, class Toggle, class Deserialize, class Serialize, class Apply>
  void registerOverlayAndToggleWithPrefVal(const std::string& name, ApplyText applyText, GetValue getValue,
                                           bool onUpdate, const ITracker& tracker, Toggle toggleAction,
                                           Deserialize deserialize, Serialize serialize, Apply apply,
                                           bool showValueOnButton) {
    const StoredOverride stored(name);
    const auto applyStored = [=] {
      if (const auto text = stored.value()) apply(deserialize(*text));
    };
    const auto step = [=] {
      const auto next = toggleAction(stored.value().map(deserialize));
      stored.set(next.map(serialize));
      if (next) apply(*next);
    };
    const auto read = [=]() mutable {
      applyStored();
      return getValue();
    };
    applyStored();
    registerOverlayAndToggle(name, stored.isSet(), step, applyText, read, onUpdate, tracker, showValueOnButton);
  }

  /// The same for an override that carries no value, and so only switches the overlay on and off.
  template <class ApplyText, class GetValue>
  void registerOverlayAndToggleWithPrefVal(const std::string& name, ApplyText applyText, GetValue getValue,
                                           bool onUpdate, const ITracker& tracker, bool showValueOnButton) {
    const StoredOverride stored(name);
    const auto flip = [stored] { stored.set(Some::opt(stored.value().isNone(), std::string())); };
    registerOverlayAndToggle(name, stored.isSet(), flip, applyText, getValue, onUpdate, tracker, showValueOnButton);
  }

  void onCreated() override;
  void onFrame() override;
  void onDestroyed() override { _trackerWhileVisible.dispose(); }

 private:
  /// An overlay's value, whatever its type.
  struct Reading {
    std::string text;
    Closure<void(Handle<TextLabel>)> showOn;

    bool operator==(const Reading&) const = default;
  };

  class StoredOverride {
   public:
    explicit StoredOverride(const std::string& name);

    Option<std::string> value() const;
    void set(const Option<std::string>& serialized) const;
    IRxVal<bool> isSet() const;

   private:
    IRxRef<std::string> _stored;
  };

  template <class A, class ApplyText>
  static Reading readingOf(const A& value, ApplyText applyText) {
    return {toText(value), [value, applyText](Handle<TextLabel> label) { applyText(label, value); }};
  }

  static IRxVal<Option<Reading>> readingsWhile(const IRxVal<bool>& enabledRx, const Closure<Reading()>& read,
                                               bool onUpdate);
  void registerOverlay(const std::string& name, const IRxVal<Option<Reading>>& readingRx, Action toggleAction,
                       const ITracker& tracker, bool showValueOnButton);
  void registerBuiltInOverlays(const ITracker& tracker);
  void listenToDigitPad();
  void listenToTitleBar();
  void check(ContentCheck& check) const;

  LogView _log;
  Handle<TextLabel> _overlayTextTemplate;
  Handle<UIButton> _buttonTemplate;
  Handle<UIButton> _closeButton;
  Handle<UIButton> _toggleButton;
  Handle<UIButton> _logsButton;
  Handle<UIButton> _buttonsButton;
  /// From 0 to 9.
  std::vector<Handle<UIButton>> _passwordButtons;
  StateToggleEnum<State> _visible;
  StateToggleEnum<Menu> _menu;
  /// The quadrants of the `AccessGesture`.
  std::vector<int> _sequence{3, 3, 1, 0, 0, 2, 2, 3, 1, 1, 0, 3, 3, 2, 0, 1, 1, 2};
  std::vector<int> _password;
  AUTHORED_FIELDS(_log, _overlayTextTemplate, _buttonTemplate, _closeButton, _toggleButton, _logsButton, _buttonsButton,
                  _passwordButtons, _visible, _menu, nonEmpty(_sequence), nonEmpty(_password));

  DisposableTracker _trackerWhileVisible;
  AccessGesture _gesture;
  std::vector<int> _enteredDigits;
};

}  // namespace brisk
