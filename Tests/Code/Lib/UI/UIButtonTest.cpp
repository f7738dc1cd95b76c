/*
 * Presses a real button, popup and dropdown with simulated touches, steps time by frames or
 * seconds, and checks state, look, click count and sound. One scene, built in the fixture's
 * constructor, serves the button and popup tests; its button reports to a click counter and takes
 * its forced state from a reactive value that the tests set. The two UiTest tests at the end show
 * scenes of their own. Effects that take time, such as the click bounce, are checked after running
 * the clock.
 */
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Lib/UI/ButtonTone.h"
#include "Code/Lib/UI/GenericInfoPopup.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Tests/Engine/UI/UiTest.h"

namespace brisk {
namespace {

using State = UIButton::State;
using Override = UIButton::StateOverride;

/// The real button and popup, pressed by a finger.
class UIButtonTest : public UiTest {
 protected:
  static constexpr Vector2 middle{180, 320};

  UIButtonTest() {
    Content::open("Content");
    Translations::setInstance(Content::load<Translations>("Common/Translations"));
    show("  Go: {use: Common/UI/Button, with: {key: shared.close}}\n  Popup: {use: Common/UI/InfoPopup}");
    _button = the<UIButton>("Go");
    _button->Apply(UIButton::Data([this] { ++_clicks; }, _forced), _tracker);
    // A freshly activated button is not enabled until a frame has passed, so time runs before a
    // test may press it.
    runSeconds(0.5f);
  }
  // Runs before the members are destroyed, so the subscriptions that capture this end while
  // _clicks and _forced still exist.
  ~UIButtonTest() override { _tracker.dispose(); }

  SceneObject& part(std::string_view path) const { return *_button->owner().findChild(path); }
  Color faceColor() const { return part("Body/Face").component<Image>()->color(); }

  DisposableTracker _tracker;
  RxRef<Option<Override>> _forced{None};
  Handle<UIButton> _button;
  int _clicks = 0;
};

TEST_F(UIButtonTest, SinksWhileHeldOverItAndClicksOnRelease) {
  EXPECT_EQ(part("Content/Label").component<TextLabel>()->text(), "Close");
  const float restingHeight = part("Content").position().y;
  press(middle);
  EXPECT_EQ(_button->currentState(), State::Pressed);
  EXPECT_LT(part("Content").position().y, restingHeight);
  // Sliding off with the finger still down lifts the button but keeps the press alive: sliding
  // back sinks it again, and no click counts before the release.
  move({10, 10});
  EXPECT_EQ(_button->currentState(), State::Normal);
  move(middle);
  EXPECT_EQ(_button->currentState(), State::Pressed);
  EXPECT_EQ(_clicks, 0);

  release(middle);
  EXPECT_EQ(_clicks, 1);
  EXPECT_TRUE(Scene::find("Sound player"));
  runFrames(5);
  // The click bounce is still above full size after five frames; half a second later body and
  // content must be back at their resting values.
  EXPECT_GT(part("Body").localScale().x, 1);
  runSeconds(0.5f);
  EXPECT_FLOAT_EQ(part("Body").localScale().x, 1);
  EXPECT_FLOAT_EQ(part("Content").position().y, restingHeight);
}

TEST_F(UIButtonTest, OverridesForceTheLookAndOnlyDisabledRefusesClicks) {
  const Color normal = faceColor();
  _forced.set(Some::a(Override::Disabled));
  runSeconds(0.2f);
  EXPECT_NE(faceColor(), normal);
  tap(middle);
  EXPECT_EQ(_clicks, 0);
  EXPECT_FALSE(Scene::find("Sound player"));

  _forced.set(Some::a(Override::Alternative));
  press(middle);
  EXPECT_EQ(_button->currentState(), State::AlternativeHighlighted);
  release(middle);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(UIButtonTest, AClickThatDisablesTheButtonShutsOutASecondInTheSameFrame) {
  _button->onClick().subscribe(_tracker, [this] { _forced.set(Some::a(Override::Disabled)); });
  // No frame runs between these two calls, so the second can be refused only if the override set
  // during the first takes effect at once.
  _button->onPointerClick({});
  _button->onPointerClick({});
  EXPECT_EQ(_clicks, 1);
}

TEST_F(UIButtonTest, RebindingResetsOnlyWhenAskedOrFirst) {
  _button->SetupWithAlwaysAlternativeState(false);
  EXPECT_EQ(_button->currentState(), State::Normal);
  _button->SetupWithState(None);
  // The same call with false left the state Normal right after Apply, yet shows Alternative once
  // SetupWithState(None) has come between.
  _button->SetupWithAlwaysAlternativeState(false);
  EXPECT_EQ(_button->currentState(), State::Alternative);
  _button->Apply(UIButton::Data::Disabled(), _tracker);
  EXPECT_FALSE(_button->isEnabled());
}

TEST_F(UIButtonTest, AReactivatedButtonWaitsAFrameAndHasForgottenThePress) {
  press(middle);
  // Both switches happen while the finger is down and without a frame between them, so the enabled
  // and hover checks see the button before its first new frame.
  _button->owner().setActive(false);
  _button->owner().setActive(true);
  EXPECT_FALSE(_button->isEnabled());
  EXPECT_FALSE(_button->isHovered().value());
  release({10, 10});
  EXPECT_EQ(_button->currentState(), State::Normal);
}

TEST_F(UIButtonTest, AClickMayDestroyItsButton) {
  _button->onClick().subscribe(_tracker, [this] { _button->owner().destroyImmediately(); });
  tap(middle);
  // The handle turns false with its object, while the sound player outlives the button that was
  // clicked.
  EXPECT_FALSE(_button);
  EXPECT_TRUE(Scene::find("Sound player"));
}

using GenericInfoPopupTest = UIButtonTest;

TEST_F(GenericInfoPopupTest, BlocksTheScreenUntilOkAlsoWhenItsFutureIsDropped) {
  the<GenericInfoPopup>("Popup")->show("Oops", "No video");
  runSeconds(0.5f);
  EXPECT_EQ(the<TextLabel>("Message")->text(), "No video");
  // The button lies behind the open popup, so this tap must not reach it; the same tap gets
  // through once the popup has faded to 0.
  tap(middle);
  EXPECT_EQ(_clicks, 0);

  tap("Ok");
  runSeconds(0.5f);
  EXPECT_EQ(the<UiGroup>("Popup")->alpha(), 0);
  tap(middle);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(GenericInfoPopupTest, EveryPendingShowCompletesWhenItHasClosed) {
  const auto popup = the<GenericInfoPopup>("Popup");
  int closed = 0;
  popup->show("First", "").subscribe([&](Nothing) { ++closed; });
  runSeconds(0.5f);
  // Hiding drops alpha to 0 at once but leaves the first future pending. The later Ok completes
  // both futures, and not during the tap itself but once the popup has closed.
  popup->hide();
  EXPECT_EQ(the<UiGroup>("Popup")->alpha(), 0);
  popup->show("Second", "").subscribe([&](Nothing) { ++closed; });
  runSeconds(0.5f);

  tap("Ok");
  EXPECT_EQ(closed, 0);
  runSeconds(0.5f);
  EXPECT_EQ(closed, 2);
}

TEST_F(UiTest, TheCommonDropdownClicksLikeAButton) {
  Content::open("Content");
  show("  Pick: {use: Common/UI/Dropdown, Dropdown: {_options: [One, Two]}}");
  const auto sound = the<SoundSource>("Pick");
  EXPECT_FALSE(sound->isPlaying());
  for (const Vector2 boxThenRow : {Vector2(180, 320), Vector2(180, 260)}) {
    runSeconds(1);
    tap(boxThenRow);
    EXPECT_TRUE(sound->isPlaying());
  }
}

TEST_F(UiTest, AButtonShowsItsToneWhenAskedUnlessItIsDisabled) {
  Content::open("Content");
  show(R"(  Go:
    use: Common/UI/Button
    ButtonTone: {_button: ., _tone: [ToggleSceneObject: {_target: Body/Face/Tone, on: [Yes]}]}
    children: {Body: {children: {Face: {children: {Tone: {use: Common/UI/Tone/Face, with: {color: "#ffc531"}}}}}}})");
  const auto button = the<UIButton>("Go");
  const auto tone = the<ButtonTone>("Go");
  const SceneObject& face = *button->owner().findChild("Body/Face/Tone");
  RxRef<Option<UIButton::StateOverride>> forced{None};
  button->SetupWithState(forced);
  // The face is visible when shown is true and the override is not Disabled; Alternative does not
  // hide it.
  const std::tuple<bool, Option<UIButton::StateOverride>, bool> cases[] = {
      {false, None, false},
      {true, None, true},
      {true, Some::a(UIButton::StateOverride::Alternative), true},
      {true, Some::a(UIButton::StateOverride::Disabled), false},
      {false, Some::a(UIButton::StateOverride::Disabled), false},
  };
  for (const auto& [shown, override, visible] : cases) {
    tone->setShown(shown);
    forced.set(override);
    runFrames(2);
    EXPECT_EQ(face.active(), visible) << shown << " " << override.isSome();
  }
  tone->setShown(true);
  forced.set(None);
  press(Vector2(180, 320));
  EXPECT_TRUE(face.active()) << "pressed";
  release(Vector2(180, 320));
}

}  // namespace
}  // namespace brisk
