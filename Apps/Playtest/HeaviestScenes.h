#pragma once

namespace brisk {

class Playtest;

/// From an empty save through the shop, the game's heaviest scene, the screen that ends it and a reload. What would
/// take a player hours to reach is set up directly, so this is for measuring and proves no rule.
void playHeaviestScene(Playtest& game);

}  // namespace brisk
