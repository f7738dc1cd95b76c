/*
 * Lets tests drive the real common UI on a fake game as a player would, by tapping buttons and
 * reading visible texts. A test calls prepare, adjusts `mode` if needed, and then showScreens,
 * which hands `mode` to the UI. From there `enter` changes the state directly, while `tap` goes
 * through the input queue. Ads are answered by the test through `ads`.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Code/CommonUI/CommonUIInit.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Services/IAdsManager.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/UiQuery.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Code/GameFixture.h"

namespace brisk {

/// Ads that end when the test says so.
class ScriptedAds final : public IAdsManager {
 public:
  IRxVal<IRewardedAdState> rewardedAdState() const override { return state; }

  std::vector<std::string> purposes;
  Future<bool> running;
  // Notes the purpose and hands out an unfinished future. The copy in `running` lets the test
  // finish it; a further call replaces that copy, so only the latest ad can be answered. It
  // captures this object, which must therefore stay where it is.
  WatchRewarded watch = [this](const std::string& purpose) {
    purposes.push_back(purpose);
    return running = Future<bool>();
  };
  // Built from `watch`, which must be declared first.
  RxRef<IRewardedAdState> state{IRewardedAdState::ready(watch)};
};

/// The shipped common UI on top of the fake game, driven by taps.
class ScreensFixture : public FakeGameTest {
 protected:
  using State = ICommonGameState;

  /// Starts the game. The test may change `mode` before it calls `showScreens`.
  void prepare(int level = 1, const std::string& gameData = {}) {
    // The unit has to be defined before the game data names it and before it is loaded as content.
    defineUnit("Car");
    startGame(gameData, "_units: [Car]");
    describeMode(level, {Content::load<FakeUnit>("Car")});
  }

  /// The second half of `prepare`, for a test that starts the game itself.
  void describeMode(int level, const ReadOnlyList<Handle<FakeUnit>>& units) {
    mode = {
        .cgid = run().cgid,
        .state = run().state,
        .levelProgressRx = RxVal::a(0.4f),
        .subLevelRx = subLevel,
        .chosenMainUnitRx = RxRef<std::string>("Car"),
        .unlockedMainUnits = held().unlockedUnits,
        .catalogue =
            ModeCatalogueOf<FakeUnit, UpgradeType>{
                .allMainUnits = units, .getUnitDescription = [](Handle<FakeUnit>) { return ShopDescription(); }},
        .lastTimeScreenWasTouchedRx = RxRef<float>(0),
        .temporaryMainUnitIdRxForPreview = RxRef<Option<MainUnitPreviewData>>(),
        .backgroundSpriteRx = RxVal::a(Handle<BackgroundSprite>()),
        .cameraTransformOverride = {},
        .restartSameSubLevel = [this](RestartType, CommonGameMode runMode) { mode.state.set(State::Playing{runMode}); },
        .getStartButtonText = [](int number) { return RxVal::a("Start level " + std::to_string(number)); },
        .gainedSoftCurrencyCount = gained,
    };
    // Set after the assignment above, which would otherwise overwrite both values with those of
    // the run.
    mode.cgid.level = level;
    mode.cgid.dfg.adsManager = &ads;
  }

  CommonUI::Init showScreens() {
    CommonUI::Init ui(instantiate(Content::load<CommonUI>("Common/CommonUI"), dfg().uiParent->sceneObject()), mode);
    settle();
    return ui;
  }

  static void settle() { runSeconds(0.5f); }

  void enter(const State& state) const {
    mode.state.set(state);
    settle();
  }

  std::string state() const { return mode.state.value().toString(); }

  /// The visible buttons that a finger can reach, disabled or not.
  static std::vector<Handle<SceneObject>> reachable(const std::string& name) {
    std::vector<Handle<SceneObject>> found;
    for (const VisibleButton& button : UiQuery::visibleButtons()) {
      if (button.reachable && button.object->name() == name) found.push_back(button.object);
    }
    return found;
  }

  static void tapAt(Vector2 point) {
    // Press and release get a frame each, so that the UI sees them one after the other.
    Input::queuePress(0, point);
    runFrames();
    Input::queueRelease(0, point);
    runFrames();
  }

  static void tap(const std::string& name) {
    const auto buttons = reachable(name);
    // A failed assertion leaves only this function; the test is marked as failed but goes on.
    ASSERT_FALSE(buttons.empty()) << name << " cannot be reached";
    tapAt(UiQuery::centerOf(*buttons.front()));
    settle();
  }

  /// Whether a visible text contains `words`.
  static bool shows(const std::string& words) {
    // Matches parts of a text, so "+5" is also found in "+50". It only answers and fails no test
    // by itself.
    return testing::Value(UiQuery::visibleTexts(), testing::Contains(testing::HasSubstr(words)));
  }

  // Declared before `mode`, which points to it, and so destroyed after it.
  ScriptedAds ads;
  RxRef<int> subLevel{-1};
  RxRef<Option<int>> gained;
  InitData mode;
};

}  // namespace brisk
