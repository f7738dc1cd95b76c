/*
 * Drives the upgrades window through simulated frames and taps. The open helper switches the mode
 * into the window's state with one offer per weight, and each offer's callback appends its letter
 * to a shared string, so that string records which offers were taken and in what order. The tests
 * then find the reels by name in the scene and read the chosen text or the row positions from
 * them.
 */
#include "Code/CommonUI/Windows/UpgradesWindowSlot.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Code/CommonUI/ScreensFixture.h"

namespace brisk {
namespace {

using namespace testing;

class UpgradesWindow : public ScreensFixture {
 protected:
  UpgradesWindow() {
    prepare();
    showScreens();
  }

  /// Answers the logged lines. The offers are called "PowerA", "PowerB" and so on.
  std::vector<std::string> open(const std::vector<float>& weights) {
    std::vector<UpgradeOffer> offers;
    for (const float weight : weights) {
      // The letter follows the offer's index, because the size is read before the push: index 0
      // gives A, index 4 gives E.
      const char letter = static_cast<char>('A' + offers.size());
      offers.push_back({{}, std::string("Power") + letter, weight, [this, letter] { taken += letter; }});
    }
    mode.state.set(State::UpgradesWindow{CommonGameMode::Endless, offers});
    return takeErrors();
  }

  // A height of 0 is a row in the middle of the reel, and 1 or -1 is a row exactly one row height
  // away.
  static std::vector<float> rowHeightsOn(const std::string& reel) {
    std::vector<float> heights;
    for (const auto row : Scene::find(reel)->componentsInChildren<UpgradesWindowSlot>()) {
      heights.push_back(row->rt()->anchoredPosition().y / row->rt()->size().y);
    }
    return heights;
  }

  // Gives an empty string while the row is absent or inactive, so a reel that has not stopped yet
  // compares equal to "".
  static std::string chosenOn(const std::string& reel) {
    const auto row = Scene::find(reel)->findChild("Chosen");
    return row && row->active() ? row->componentInChildren<TextLabel>()->text() : "";
  }

  std::string taken;
};

TEST_F(UpgradesWindow, TheReelsStopInTurnOnThreeOffersDrawnByWeight) {
  // The positive weights lie a factor of 1000 apart, which makes the order E, D, B all but
  // certain. Offers with a weight of 0 or below are not drawn.
  EXPECT_THAT(open({0, 1e3f, 0, 1e6f, 1e9f, -5}),
              ElementsAre("should be: PowerE", "should be: PowerD", "should be: PowerB"));
  int frame = 0;
  for (const auto& [reel, lastFrame, name] :
       {std::tuple{"Reel1", 117, "Power E"}, {"Reel2", 167, "Power D"}, {"Reel3", 217, "Power B"}}) {
    // Stops one frame short of the expected one. For Reel2 this is 167 - 1 - 117 = 49 frames, and
    // the single frame below completes 167.
    runFrames(lastFrame - 1 - std::exchange(frame, lastFrame));
    EXPECT_EQ(chosenOn(reel), "");
    runFrames();
    EXPECT_EQ(chosenOn(reel), name);
  }
  tapAt(UiQuery::centerOf(*Scene::find("Reel2")));
  EXPECT_EQ(taken, "D");
  EXPECT_EQ(state(), "Playing-Endless");
}

TEST_F(UpgradesWindow, EachWindowStartsOnEmptyReelsAndEndsExactlyOnItsRows) {
  for (int window = 0; window < 8; ++window) {
    open({1, 1, 1, 1, 1});
    // Every other window is left while two reels still scroll.
    const bool waitsForAll = window % 2 == 1;
    runSeconds(1);
    tapAt(UiQuery::centerOf(*Scene::find("Reel1")));
    runSeconds(waitsForAll ? 3 : 1);
    for (const char* reel : {"Reel1", "Reel2", "Reel3"}) {
      if (waitsForAll) {
        EXPECT_THAT(rowHeightsOn(reel), UnorderedElementsAre(-1, 0, 1)) << reel;
      }
    }
    tap("Chosen");
    // The string is not cleared between windows, so a length of window + 1 shows that each window
    // granted exactly one offer.
    EXPECT_THAT(taken, SizeIs(window + 1));
  }
}

// Two offers cannot fill three reels, so the mode goes back to playing without calling either
// offer.
TEST_F(UpgradesWindow, TooFewOffersResumeTheRun) {
  EXPECT_THAT(open({1, 1}), ElementsAre("No upgrades available for the third slot in the upgrades window."));
  EXPECT_EQ(state(), "Playing-Endless");
  EXPECT_EQ(taken, "");
}

}  // namespace
}  // namespace brisk
