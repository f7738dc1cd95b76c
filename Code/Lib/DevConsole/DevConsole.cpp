/*
 * Runs the console's life cycle: the first instance survives scene loads and completes the shared
 * future, and later ones destroy themselves. Each frame feeds the gesture, which opens the digit
 * pad; the right digits make the console visible. Listeners made on opening hang on
 * _trackerWhileVisible, so closing or reopening drops them together.
 */
#include "Code/Lib/DevConsole/DevConsole.h"

#include <fmt/core.h>

#include <algorithm>

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/UI/Widgets/DynamicLayout.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

constexpr int digitCount = 10;
constexpr int testMessageCount = 10;

Future<Handle<DevConsole>>& firstConsole() {
  static Future<Handle<DevConsole>> future;
  return future;
}

// An empty handle until a console has completed the future.
Handle<DevConsole> liveConsole() { return firstConsole().value().getOrElse({}); }

void logTestMessages() {
  for (int i = 0; i < testMessageCount; ++i) Log::info("test message");
  for (int i = 0; i < testMessageCount; ++i) Log::error("test message ERROR");
}

bool areAllBelow(const std::vector<int>& numbers, int limit) {
  return std::all_of(numbers.begin(), numbers.end(), [limit](int number) { return number >= 0 && number < limit; });
}

const LoadTimeReset reset{"DevConsole", &DevConsole::resetStatics};

}  // namespace

REGISTER_KIND(Component, DevConsole);

Future<Handle<DevConsole>> DevConsole::instance() { return firstConsole(); }

bool DevConsole::isInstanceOpened() {
  const Handle<DevConsole> console = liveConsole();
  return console && console->isOpened();
}

// A fresh future lets the next console become the first; with the completed one still in place it
// would see a predecessor.
void DevConsole::resetStatics() { firstConsole() = {}; }

void DevConsole::open(bool skipPass) {
  // Has to come before the subscriptions below: otherwise a second opening would leave two
  // listeners on each button.
  _trackerWhileVisible.dispose();
  _log.open(_trackerWhileVisible);
  _visible.SetInstant(skipPass ? State::Visible : State::PasswordInput);
  _menu.SetInstant(Menu::Toggles);
  listenToDigitPad();
  listenToTitleBar();
  registerButton("Log test messages", logTestMessages, _trackerWhileVisible);
}

void DevConsole::close() {
  _trackerWhileVisible.dispose();
  _visible.SetInstant(State::Closed);
  _log.clear();
}

void DevConsole::onCreated() {
  // Returns before anything is captured or registered, so the duplicate leaves no trace in the
  // shared state.
  if (liveConsole()) {
    setEnabled(false);
    owner().destroy();
    return;
  }
  firstConsole().tryComplete(this);
  owner().keepAcrossLoads();
  const ITracker tracker = asDisposableTracker(*this);
  _log.startCapturing(tracker);
  _overlayTextTemplate->owner().setActive(false);
  _buttonTemplate->owner().setActive(false);
  registerBuiltInOverlays(tracker);
}

void DevConsole::onFrame() {
  // While the console is closed, hidden or asking for digits, the log is not drained.
  if (isOpened()) _log.drain();
  // The gesture is followed in every state, so making it while the console is visible leads back
  // to the digit pad.
  if (_gesture.follow(_sequence, Input::primary())) open(false);
}

void DevConsole::listenToDigitPad() {
  _enteredDigits.clear();
  for (int digit = 0; digit < digitCount; ++digit) {
    _passwordButtons[digit]->onClick().subscribe(_trackerWhileVisible, [this, digit] {
      _enteredDigits.push_back(digit);
      // The whole entry since the opening is compared: for the digits 1, 2 the presses 3, 1, 2 do
      // not match. Opening the console again clears the entry.
      if (_enteredDigits == _password) _visible.SetInstant(State::Visible);
    });
  }
}

void DevConsole::listenToTitleBar() {
  _toggleButton->onClick().subscribe(_trackerWhileVisible, [this] {
    // isOpened() is false during the digit entry too, so without this the toggle below would go
    // straight to Visible.
    if (_visible.currentState() == Some::a(State::PasswordInput)) return;
    // Hiding keeps the tracker alive, unlike close(), so this same button can bring the console
    // back.
    _visible.SetInstant(isOpened() ? State::Hidden : State::Visible);
  });
  _closeButton->onClick().subscribe(_trackerWhileVisible, [this] { close(); });
  _logsButton->onClick().subscribe(_trackerWhileVisible, [this] { _menu.SetInstant(Menu::Log); });
  _buttonsButton->onClick().subscribe(_trackerWhileVisible, [this] { _menu.SetInstant(Menu::Toggles); });
}

void DevConsole::check(ContentCheck& check) const {
  // listenToDigitPad() indexes the buttons from 0 to 9, and the position of a button is its digit.
  if (_passwordButtons.size() != digitCount) {
    check.failField("_passwordButtons", fmt::format("holds {} buttons", _passwordButtons.size()),
                    "the ten buttons from 0 to 9");
  }
  if (!areAllBelow(_password, digitCount))
    check.failField("_password", "holds a number that is no digit", "digits from 0 to 9");
  // A step outside 0 to 3 could never be matched, so the gesture would never complete.
  if (!areAllBelow(_sequence, AccessGesture::quadrantCount))
    check.failField("_sequence", "holds a number that is no quadrant", "quadrants from 0 to 3");
}

}  // namespace brisk
