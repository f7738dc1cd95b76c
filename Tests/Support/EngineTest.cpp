/*
 * Sets up and tears down the engine's global state around each test, and gives tests the means to
 * play frames, restart, and load content. A log listener sorts messages into errors and other
 * lines for as long as the fixture lives; the destructor fails the test over errors that were not
 * taken.
 */
#include "Tests/Support/EngineTest.h"

#include <cmath>

#include "Engine/Assets/TreeCopy.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/Scene.h"

namespace brisk {

// The listener is added before the game starts, so errors logged while starting count as well.
EngineTest::EngineTest()
    : _listener(EngineLog::addListener(
          [this](const LogMessage& message) { (message.isFailure() ? _errors : _infos).push_back(message.text); })),
      _outerSink(EngineLog::setSink({})) {
  PreferenceStore::openInMemory();
  Random::seed(1);
  Runtime::setDevelopment(false);
  Screen::setSize(Screen::defaultWidth, Screen::defaultHeight);
  Input::reset();
  startGame();
  Calendar::useFixedDate(Calendar::ticksAt(2027, 1, 15, 9));
}

// The run ends while the listener is still attached, so errors logged while quitting also fail the
// test.
EngineTest::~EngineTest() {
  _run.reset();
  Content::close();
  EngineLog::removeListener(_listener);
  EngineLog::setSink(_outerSink);
  EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::runFrames(int count) {
  // Only steps that return true count as played, so this may call step() more than `count` times.
  for (int played = 0; played < count;) played += FrameLoop::step(frameSeconds) ? 1 : 0;
  // The scene that the last frame unloaded is built before the test looks.
  if (Scene::awaitsBuilding()) FrameLoop::step(frameSeconds);
}

void EngineTest::runSeconds(float seconds) { runFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

void EngineTest::restartGame(const std::function<void()>& meanwhile) {
  _run.reset();
  if (meanwhile) meanwhile();
  startGame();
}

// A test's loads are small, so each copy made ahead can be held to a fresh one.
void EngineTest::startGame() { _run.emplace(EngineRun::Options{.proveEveryCopy = true}); }

std::string EngineTest::mistakesIn(const std::string& yaml) {
  try {
    define<EngineObject>(yaml, "Broken");
  } catch (const ContentError& mistakes) {
    return mistakes.what();
  }
  return {};
}

std::string EngineTest::differenceOfCopies(const SceneObject& original,
                                           const std::function<void(SceneObject& mine, SceneObject& theirs)>& change) {
  const DetachedCopy mine = TreeCopy::of(original);
  const DetachedCopy theirs = TreeCopy::of(original);
  change(*mine.root, *theirs.root);
  // The comparison needs both trees, so they are discarded only after it.
  const std::optional<TreeDifference> difference = TreeCopy::differenceBetween(*mine.root, *theirs.root);
  ObjectAssembly::discard(*mine.root);
  ObjectAssembly::discard(*theirs.root);
  return difference ? difference->path + ": " + difference->what : "";
}

// Empties the list that the destructor checks, so errors taken here no longer fail the test.
std::vector<std::string> EngineTest::takeErrors() { return std::exchange(_errors, {}); }

std::vector<std::string> EngineTest::takeInfos() { return std::exchange(_infos, {}); }

// Without an id, files are named Defined1, Defined2 and so on; a given id leaves the counter as it
// is.
std::string EngineTest::defineFile(const std::string& yaml, const std::string& id) {
  std::string fileId = id.empty() ? "Defined" + std::to_string(++_definedCount) : id;
  Content::define(fileId, yaml);
  return fileId;
}

}  // namespace brisk
