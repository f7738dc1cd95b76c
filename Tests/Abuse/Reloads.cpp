/*
 * Reloads the scene again and again, and fails if the number of objects changes or the memory in
 * use keeps growing. `reloadScene` runs two series on the same `Playtest`, first from the menu and
 * then from a run, and `reloadAfter` does the rounds: play, seed, reload, count.
 */
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Abuse/Abuses.h"
#include "Tests/Abuse/Visitor.h"

namespace brisk::abuse {
namespace {

constexpr int reloadsToWarmUp = 10;
constexpr double mostGrowthMb = 5;
constexpr int framesPlayed = 4 * Playtest::framesPerSecond;

/// The address sanitizer holds freed memory back, and looks for leaks itself.
#ifdef __SANITIZE_ADDRESS__
constexpr bool isMemoryTelling = false;
#else
constexpr bool isMemoryTelling = true;
#endif

int allObjects() { return static_cast<int>(Scene::allObjects().size()); }

/// Without the pools of particles and sounds, which outlive scenes and grow to what the busiest moment needed.
int objectsOfScene() {
  // Climbs to the root first, because it is the root that is asked whether it survives a load.
  const auto belongsToScene = [](Handle<SceneObject> object) {
    while (object->parent()) object = object->parent();
    return !object->survivesLoads();
  };
  return static_cast<int>(std::ranges::count_if(Scene::allObjects(), belongsToScene));
}

std::string reloadAfter(const std::function<void()>& play, int (*countObjects)(), Playtest& game, int reloads) {
  std::optional<int> expected;
  double warmMb = 0;
  double growthMb = 0;
  for (int done = 1; done <= reloads; ++done) {
    play();
    // What a level is made of is left to chance.
    Random::seed(*game.options().game.seed);
    Scene::requestReload();
    game.wait();
    const int objects = countObjects();
    // In the first round there is no expectation yet, so the count is compared with itself and
    // becomes the one to match.
    if (objects != expected.value_or(objects)) {
      throw StepFailure(fmt::format("{} objects after reload {}, but {} before", objects, done, *expected));
    }
    expected = objects;
    const double rssMb = game.report().rssMb;
    // The baseline moves along until reload 10 and then stays. Of 50 reloads, the growth is that
    // from the 10th to the 50th; with 10 or fewer it is 0.
    if (done <= reloadsToWarmUp) warmMb = rssMb;
    growthMb = rssMb - warmMb;
  }
  std::string figures = fmt::format("{} objects, {:.1f} MB grown", expected.value_or(0), growthMb);
  if (isMemoryTelling && growthMb >= mostGrowthMb) throw StepFailure("Memory leaks: " + figures);
  return figures;
}

}  // namespace

std::string reloadScene(const PlaytestOptions& options, int reloads) {
  Playtest game(options);
  makeRich(game, 2);
  reachMenu(game);
  game.wait(framesPlayed);

  // At the menu the pools are counted too. The series from a run leaves them out, as play may
  // enlarge them.
  const std::string fromMenu = reloadAfter([&game] { game.wait(2); }, allObjects, game, reloads);
  const auto playRun = [&game] {
    startRun(game);
    game.wait(framesPlayed);
  };
  const std::string fromRun = reloadAfter(playRun, objectsOfScene, game, reloads);
  game.finish();
  requireNoErrors(game);
  return fmt::format("{} reloads from the menu: {}; from a run: {}", reloads, fromMenu, fromRun);
}

}  // namespace brisk::abuse
