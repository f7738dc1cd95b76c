#include <gmock/gmock.h>

#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Frame/DamageNumberVisual.h"
#include "Code/Lib/Persistence/StoredCollection.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

constexpr int second = Playtest::framesPerSecond;

/// Where each shown damage number's text lies, in pixels.
std::vector<Rect> numbersOnScreen() {
  std::vector<Rect> boxes;
  const auto camera = Camera::main();
  if (!camera) return boxes;
  for (const SceneObject* root : Scene::roots()) {
    for (const auto number : root->componentsInChildren<DamageNumberVisual>()) {
      if (const auto box = number->onScreen(*camera)) boxes.push_back(*box);
    }
  }
  return boxes;
}

struct Counted {
  int withNumbers = 0;
  int withOverlap = 0;
};

/// Plays `frames` and counts those in which damage numbers showed, and those in which two of them covered each other.
Counted countOverlaps(Playtest& game, int frames) {
  Counted counted;
  for (int frame = 0; frame < frames; ++frame) {
    game.wait();
    const std::vector<Rect> boxes = numbersOnScreen();
    counted.withNumbers += boxes.size() > 1 ? 1 : 0;
    bool overlap = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) overlap = overlap || boxes[i].overlaps(boxes[j]);
    }
    counted.withOverlap += overlap ? 1 : 0;
  }
  return counted;
}

TEST(DamageNumbersPlay, TopDownNumbersNeverCoverEachOther) {
  // The hero stands and shoots while the first room's enemies come at it.
  Playtest game({.game = {"topdown"}});
  const Counted counted = countOverlaps(game, 20 * second);
  EXPECT_GT(counted.withNumbers, second);
  EXPECT_EQ(counted.withOverlap, 0);
}

TEST(DamageNumbersPlay, MergeNumbersNeverCoverEachOther) {
  TemporaryFolder folder;
  PreferenceStore::open(folder.path());
  std::vector<std::pair<std::string, std::string>> army;
  for (int x = 0; x < 5; ++x) {
    army.emplace_back(std::to_string(x) + "|0", "slinger");
    army.emplace_back(std::to_string(x) + "|2", "peasant");
  }
  StoredCollection("merge_grid_state").writeEntries(army);
  PreferenceStore::instance().setInt("merge_times_clicked_battle", 9);
  PreferenceStore::instance().commit();
  PreferenceStore::openInMemory();
  Playtest game({.game = {.game = "merge", .saveFolder = folder.path()}});
  game.tapWhenReady("Start");
  const Counted counted = countOverlaps(game, 20 * second);
  // Numbers stood side by side for most of a second of this short battle (58 frames).
  EXPECT_GT(counted.withNumbers, second * 3 / 4);
  EXPECT_EQ(counted.withOverlap, 0);
}

}  // namespace
}  // namespace brisk
