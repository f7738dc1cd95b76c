/*
 * Finds its way through the games' screens by the names of their buttons, for tests that cannot
 * know what is open. `reachMenu` and `startRun` both rest on `persist`, which repeats an attempt
 * until its goal is reached or patience runs out, and on `tapWayOut`, which picks a button that
 * leads out of the current screen. The functions for touring, shopping and buying gems start from
 * the menu and use `tryTap`, so a button that a game lacks is passed over.
 */
#include "Tests/Abuse/Visitor.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Apps/Shared/Bots/MergeBot.h"
#include "Apps/Shared/Playtest/ScreenReader.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/ILevelSelection.h"
#include "Engine/Core/Screen.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiQuery.h"

namespace brisk::abuse {
namespace {

constexpr int framesToSettle = Playtest::framesPerSecond / 3;

/// The buttons that lead out of a screen, the topmost screens' first.
constexpr std::array<std::string_view, 11> waysOut{"CancelPurchase", "FinishAd", "SkipAd", "ClosePromo", "Ok",   "Take",
                                                   "Close",          "Continue", "Chosen", "ToMenu",     "Pause"};

using Buttons = std::vector<ButtonOnScreen>;

// Matches whole parts of a path, without the index in brackets: "Buy" finds "Shop/Buy[1]" but not
// "Shop/PreBuy". The comparison with the full path comes first, as there is no character before
// the name to look at when the two are equal.
Buttons::const_iterator findUsable(const Buttons& buttons, std::string_view name) {
  return std::ranges::find_if(buttons, [name](const ButtonOnScreen& button) {
    const std::string_view path = std::string_view(button.name).substr(0, button.name.find('['));
    const bool isMeant = path.ends_with(name) && (path == name || path[path.size() - name.size() - 1] == '/');
    return isMeant && button.enabled && button.reachable;
  });
}

bool tapFirstUsable(Playtest& game, std::span<const std::string_view> names) {
  const Buttons buttons = buttonsOnScreen();
  // The order of the names decides, not that of the buttons: with "Close" and "Pause" both usable,
  // `waysOut` leads to "Close".
  for (const std::string_view name : names) {
    const auto button = findUsable(buttons, name);
    if (button == buttons.end()) continue;
    game.tapAt(button->rect.center());
    return true;
  }
  return false;
}

bool isMerge(const Playtest& game) { return game.options().game.game == "merge"; }

/// The lessons hide the start button until they are done. The bot would not bring a ranged unit to the front.
void followMergeLesson(Playtest& game) {
  if (!merge::makeMove(game)) game.drag(merge::screenPositionOf({3, 2}), merge::screenPositionOf({3, 0}));
}

void tapWayOut(Playtest& game) {
  if (tapFirstUsable(game, waysOut)) return;
  // On the menu with no way out to tap, yet with the settings within reach, nothing covers the
  // menu, so a lesson must be what holds the start button back.
  if (isMerge(game) && game.state() == "MainMenu" && game.canTap("Settings")) {
    return followMergeLesson(game);
  }
  // An open dropdown closes on a tap beside it.
  game.tapAt(Playtest::at(0.01F, 0.99F));
}

void persist(Playtest& game, std::string_view goal, const std::function<bool()>& isReached,
             const std::function<void()>& attempt) {
  // The deadline is set once and covers all attempts together. The goal is checked again right
  // after an attempt, so success returns without the wait for the screen to settle.
  for (const int deadline = game.frames() + Playtest::patience; !isReached(); game.wait(framesToSettle)) {
    if (game.frames() > deadline) throw StepFailure(fmt::format("No way {}: {}", goal, describeScreen(game.state())));
    attempt();
    if (isReached()) return;
  }
}

// Earlier input may have left another screen size or an arrow key held down, and both would carry
// over into the next steps.
void letGoOfEverything(Playtest& game) {
  Screen::setSize(Screen::defaultWidth, Screen::defaultHeight);
  for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) {
    if (Input::isHeld(key)) game.key(key, false);
  }
}

bool isPlaying(const Playtest& game) { return game.state().starts_with("Playing"); }

void visit(Playtest& game, std::string_view opener, std::initializer_list<std::string_view> buttons) {
  // A game without this screen is left untouched; buttons missing on the screen are skipped one by
  // one.
  if (!tryTap(game, opener)) return;
  for (const std::string_view button : buttons) tryTap(game, button);
  reachMenu(game);
}

}  // namespace

void reachMenu(Playtest& game) {
  letGoOfEverything(game);
  const int loadsBefore = Scene::loadCount();
  const auto isThere = [&] {
    // A run that was already going does not count. If 4 loads were counted at the start, a level
    // must be playing after a 5th.
    if (isPlaying(game)) return Scene::loadCount() > loadsBefore;
    // This check lets frames pass, so the state has to be asked for again after the wait.
    if (game.state() != "MainMenu") return false;
    // The daily gifts open by themselves, a moment after the menu.
    game.wait(3);
    return game.state() == "MainMenu" && game.canTap("Start");
  };
  persist(game, "to the menu", isThere, [&game] { tapWayOut(game); });
}

void startRun(Playtest& game) {
  const auto attempt = [&game] {
    // Works from any screen that has a way out, and does nothing if a run is already on.
    if (!tapFirstUsable(game, std::array<std::string_view, 1>{"Start"})) tapWayOut(game);
  };
  persist(
      game, "into a run", [&game] { return isPlaying(game); }, attempt);
}

bool tryTap(Playtest& game, std::string_view name) {
  if (!game.canTap(name)) return false;
  game.tap(name);
  game.wait(framesToSettle);
  return true;
}

void tourMenus(Playtest& game) {
  visit(game, "Daily", {"Day0", "Day1"});
  visit(game, "Farms", {"Upgrade"});
  visit(game, "Settings", {"Steering"});
  visit(game, "Units", {"RangedTab"});
  visit(game, "Heroes", {"Hire"});
  for (const std::string_view button : {"BuyMelee", "BuyRanged"}) tryTap(game, button);
  visit(game, "Shop",
        {"Buy", "Equip", "Tabs/Upgrades", "Buy", "Tabs/Boxes", "Buy", "Buy", "Equip", "Tabs/Accessories", "Buy",
         "Equip", "Tabs/Paints", "Buy", "Equip", "Tabs/Trails", "Buy", "Equip", "Tabs/Backgrounds"});
}

bool browseShop(Playtest& game, int choice) {
  if (!tryTap(game, "Shop")) return false;
  if (tryTap(game, "Tabs/Boxes")) return true;
  // An even choice goes to the accessories and an odd one to the paints, and half of it picks the
  // card. Choice 6 takes the accessory with index 3, or with just two cards on screen the one with
  // index 3 % 2 = 1.
  tryTap(game, choice % 2 == 0 ? "Tabs/Accessories" : "Tabs/Paints");
  std::vector<VisibleButton> cards = UiQuery::visibleButtons();
  std::erase_if(cards, [](const VisibleButton& card) {
    return !card.reachable || card.object->path().find("/Items/") == std::string::npos;
  });
  if (!cards.empty()) game.tapAt(cards[static_cast<size_t>(choice / 2) % cards.size()].screenRect.center());
  game.wait(framesToSettle);
  return true;
}

bool askForGems(Playtest& game) {
  // Stops at the first button that cannot be tapped, which may leave the shop open; callers go
  // back with `reachMenu`.
  return tryTap(game, "BuyGems") && tryTap(game, "Buy[1]") && game.canTap("ConfirmPurchase");
}

void makeRich(Playtest& game, int levelIndex) {
  constexpr float fortune = 2e6F;
  constexpr int battlesPastLessons = 10;
  // Everything is set before the reload, so that the new scene starts with the fortune and the
  // chosen level.
  Currencies::instance().softCurrency.set(fortune);
  if (isMerge(game)) PreferenceStore::instance().setInt("merge_times_clicked_battle", battlesPastLessons);
  ILevelSelection::NoSelection().setLevelIndex(levelIndex);
  Scene::requestReload();
  game.wait();
}

void requireNoErrors(const Playtest& game) {
  const std::vector<std::string> errors = game.errors();
  if (!errors.empty()) throw StepFailure("The game logged an error: " + errors.front());
}

}  // namespace brisk::abuse
