/*
 * These tests drive the developer console as a player would, through queued touches and the text
 * on screen. A slide through screen quadrants brings up a digit pad, the right digits open the
 * console, and the open console shows log lines and buttons registered by game code. The fixture
 * loads a small scene with a known gesture and code, and the helpers press, slide and read back.
 * Since input, logging and layout take effect over frames, the helpers and tests run frames
 * between an action and its check.
 */
#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/UI/Widgets/DynamicLayout.h"
#include "Engine/Core/Screen.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DevConsoleTest : public EngineTest {
 protected:
  // The scene sets its own code, 4 then 2, and its own gesture, quadrants 3, 3, 1, 0. The numbers
  // in the tests below depend on these two lists.
  DevConsoleTest() {
    Content::open(Content::defaultFolder());
    Content::define("Game",
                    "children: {Console: {use: Common/Console/DevConsole, "
                    "DevConsole: {_password: [4, 2], _sequence: [3, 3, 1, 0]}}}");
    Content::loadScene("Game");
  }

  ~DevConsoleTest() override { tracker.dispose(); }

  static Handle<DevConsole> console() { return *DevConsole::instance().value(); }
  static bool isShowing(std::string_view name) { return Scene::find(name)->isActiveInScene(); }
  static Handle<DynamicLayout> lines() { return Scene::find("Lines")->component<DynamicLayout>(); }

  // A frame runs before each name is looked up, so that an object made or moved by the previous
  // tap is in place when its centre is read. Every name must be in the scene, as the result of the
  // search is used unchecked.
  static void tap(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      runFrames();
      const Vector2 centre = UiRect::of(*Scene::find(name)).screenRect().center();
      Input::queuePress(0, centre);
      Input::queueRelease(0, centre);
      runFrames(2);
    }
  }

  /// One frame in each quadrant; -1 is the middle of the screen, which is in none.
  static void slide(const std::vector<int>& quadrants) {
    // Even quadrants are on the left and odd ones on the right; 0 and 1 are in the upper part, 2
    // and 3 in the lower. Quadrant 3 thus gives 0.9 of the width and 0.2 of the height.
    const auto pointIn = [](int quadrant) {
      if (quadrant < 0) return Screen::size() / 2;
      return scale(Screen::size(), {quadrant % 2 == 0 ? 0.1f : 0.9f, quadrant < 2 ? 0.8f : 0.2f});
    };
    Input::queuePress(0, pointIn(quadrants.front()));
    for (const int quadrant : quadrants) {
      Input::queueMove(0, pointIn(quadrant));
      runFrames();
    }
    // Cancelling ends the touch, so the next slide starts a gesture of its own.
    Input::queueCancel();
    runFrames();
  }

  // Collects the labels below the console only, so text elsewhere in the scene cannot affect a
  // test.
  static std::vector<std::string> texts() {
    std::vector<std::string> texts;
    for (const auto label : console()->owner().componentsInChildren<TextLabel>()) texts.push_back(label->text());
    return texts;
  }

  DisposableTracker tracker;
};

TEST_F(DevConsoleTest, OnlyTheWholeGestureMadeBrisklyShowsThePad) {
  // This slide visits the right quadrants in the right order but rests for 18 frames in quadrant
  // 1, so only its slowness can make it fail.
  std::vector<int> dawdling{3, 3};
  dawdling.insert(dawdling.end(), 18, 1);
  dawdling.push_back(0);
  // The other slides stop early, begin late, hold quadrant 3 for one frame instead of two, or pass
  // through quadrant 2, which is not in the gesture.
  for (const std::vector<int>& wrong : {{3, 3, 1}, {0}, {3, 1, 0}, {3, 3, 2, 1, 0}, dawdling}) {
    slide(wrong);
    EXPECT_FALSE(isShowing("DigitPad"));
  }
  // Staying longer in a quadrant and crossing the middle are both allowed. The pad alone does not
  // count as an opened console.
  slide({3, 3, 3, -1, 1, 1, 0});
  EXPECT_TRUE(isShowing("DigitPad"));
  EXPECT_FALSE(DevConsole::isInstanceOpened());
}

TEST_F(DevConsoleTest, AWrongDigitNeedsANewOpeningWhichEndsTheOld) {
  console()->open(false);
  // The right code follows the wrong 1, yet nothing opens: one wrong digit spoils the whole
  // attempt until `open` is called again.
  tap({"Digit1", "Digit4", "Digit2"});
  EXPECT_FALSE(console()->isOpened());

  console()->open(false);
  tap({"Digit4", "Digit2"});
  EXPECT_TRUE(console()->isOpened());
  // Finding the label once shows that the first, failed opening left no second set of buttons
  // behind.
  EXPECT_THAT(texts(), Contains("Log test messages").Times(1));
  // The same button hides the console and brings it back, whereas closing removes its texts
  // altogether.
  tap({"HideConsole"});
  EXPECT_FALSE(console()->isOpened());
  tap({"HideConsole"});
  EXPECT_TRUE(console()->isOpened());
  tap({"CloseConsole"});
  EXPECT_THAT(texts(), ElementsAre());
}

TEST_F(DevConsoleTest, TheFirstConsoleOutlivesReloads) {
  const Handle<DevConsole> first = console();
  Scene::requestReload();
  runFrames(2);
  // The count is taken after one reload and compared after another, so a console left over from
  // each reload would show as growth.
  const std::size_t objects = Scene::allObjects().size();
  Scene::requestReload();
  runFrames(2);
  EXPECT_TRUE(first.exists());
  EXPECT_EQ(console(), first);
  EXPECT_EQ(Scene::allObjects().size(), objects);
}

TEST_F(DevConsoleTest, TheCodeMustBeDigits) {
  // An empty code and the entry 10, which no single digit key can give, must both be reported at
  // the `_password` field.
  for (const std::string code : {"[]", "[10]"}) {
    EXPECT_THAT(mistakesIn("{use: Common/Console/DevConsole, DevConsole: {_password: " + code + "}}"),
                HasSubstr("_password: "));
  }
}

TEST_F(DevConsoleTest, ShowsTheNewestMessagesTenAFrame) {
  // Of 510 messages the 500 newest are kept, so exactly the ten "dropped" ones fall out. No line
  // is built while the console is closed; once open, two frames give 20 lines, and 60 more would
  // allow 600 but stop at 500.
  for (int i = 0; i < 510; ++i) EngineLog::info(i < 10 ? "dropped" : "same");
  runFrames();
  EXPECT_EQ(lines()->count(), 0);
  console()->open(true);
  runFrames(2);
  EXPECT_EQ(lines()->count(), 20);
  runFrames(60);
  EXPECT_EQ(lines()->count(), 500);

  // The lines of an earlier opening still answer.
  console()->open(true);
  tap({"LogTab"});
  Scene::find("Lines")->componentInChildren<UIButton>()->onPointerClick({});
  EXPECT_THAT(texts(), Contains("same\n\n"));
  tap({"CloseStackTrace", "ClearLog"});
  EXPECT_FALSE(isShowing("StackTrace"));
  EXPECT_EQ(lines()->count(), 0);
}

TEST_F(DevConsoleTest, SetsAMessageInRowsOfGlyphs) {
  constexpr int columns = 53;
  console()->open(true);
  tap({"LogTab", "ClearLog"});
  // The second line is 世 followed by 52 x, which makes 53 glyphs. With the question mark and one
  // further image the line holds 55 images.
  EngineLog::warning("?\n世" + std::string(columns - 1, 'x'));
  runFrames();

  SceneObject& line = Scene::find("Lines")->componentInChildren<UIButton>()->owner();
  EXPECT_EQ(UiRect::of(line).size().y, 3 * 16);
  const auto images = line.componentsInChildren<Image>();
  ASSERT_EQ(images.size(), 1U + 1 + columns);
  const auto glyphAt = [&](Vector2 position) {
    // The search ends before the last image, so a miss yields that image and the result can still
    // be read.
    return *std::find_if(images.begin() + 1, images.end() - 1,
                         [&](Handle<Image> image) { return image->uiRect().anchoredPosition() == position; });
  };
  // 世 is drawn with the question mark's sprite, while the x beside it, 6 units further right, has
  // its own.
  EXPECT_EQ(glyphAt({0, -16})->sprite(), glyphAt({0, 0})->sprite());
  EXPECT_NE(glyphAt({6, -16})->sprite(), glyphAt({0, 0})->sprite());
  EXPECT_EQ(glyphAt({0, 0})->color(), Color(1, 0.57f, 0, 1));
}

TEST_F(DevConsoleTest, AStoredOverrideIsAppliedAtRegistrationAndAtEveryTick) {
  // The preference must be stored before the registration, because the first value is applied
  // during it.
  PreferenceStore::instance().setString("DevConsole-gun", "1");
  std::vector<int> applied;
  console()->registerOverlayAndToggleWithPrefVal(
      "gun", [](Handle<TextLabel> label, int gun) { label->setText("holding " + std::to_string(gun)); },
      [&] { return applied.back(); }, /*onUpdate=*/false, tracker,
      [](Option<int> gun) { return Some::opt(gun != Some::a(2), gun.getOrElse(0) + 1); },
      [](const std::string& text) { return std::stoi(text); }, [](int gun) { return std::to_string(gun); },
      [&](int gun) { applied.push_back(gun); }, /*showValueOnButton=*/true);
  console()->open(true);
  EXPECT_THAT(texts(), Contains("gun: no override"));
  runSeconds(1.1f);
  EXPECT_THAT(applied, ElementsAre(1, 1));
  EXPECT_THAT(texts(), testing::IsSupersetOf({"gun: 1", "holding 1"}));

  // The first tap goes from 1 to 2 and applies it; the second clears the override. After that two
  // seconds pass without another value being applied, and the cleared state is stored as a text of
  // its own.
  tap({"gun", "gun"});
  runSeconds(2);
  EXPECT_THAT(applied, ElementsAre(1, 1, 2));
  EXPECT_EQ(PreferenceStore::instance().getString("DevConsole-gun", ""), "__none__");
  EXPECT_THAT(texts(), Not(Contains(HasSubstr("holding"))));

  // Disposing takes the button away. It also has to happen before the test ends, as the registered
  // functions refer to the local `applied`.
  tracker.dispose();
  runFrames();
  EXPECT_THAT(texts(), Not(Contains(HasSubstr("gun"))));
}

}  // namespace
}  // namespace brisk
