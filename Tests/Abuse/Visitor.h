#pragma once

#include <string_view>

#include "Apps/Shared/Playtest/Playtest.h"

// What a patient player can do in any of the games, knowing only what the buttons are called. Where the game offers no
// way on, these throw a `StepFailure` that describes the screen.

namespace brisk::abuse {

/// Leaves whatever is open, a run included, until the main menu takes input. The first level has no menu: there it is
/// enough that the level starts afresh.
void reachMenu(Playtest& game);
void startRun(Playtest& game);

/// Taps `name` and lets the screen settle. Answers false, and does nothing, when it cannot be tapped.
bool tryTap(Playtest& game, std::string_view name);
/// From the menu, opens each of its screens and each tab of the shop, tries its buttons, and comes back.
void tourMenus(Playtest& game);
/// From the menu to a card in the shop: the box that is selected, or in a game without boxes the `choice`th accessory
/// or paint. Answers whether there is a shop.
bool browseShop(Playtest& game, int choice);
/// From the menu, as far as the store's sheet for the smallest pack. Answers whether that has come up.
bool askForGems(Playtest& game);

/// Gives a fortune, and skips to the level with that index.
void makeRich(Playtest& game, int levelIndex);
/// Throws when the game has logged an error.
void requireNoErrors(const Playtest& game);

}  // namespace brisk::abuse
