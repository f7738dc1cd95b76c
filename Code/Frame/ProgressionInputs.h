#pragma once

#include "Code/Frame/DataFromGameData.h"

namespace brisk {

/// What a tool tells a mode's `generateProgression` about the game around it. A mode reads what it needs.
struct ProgressionInputs {
  float softCurrencyGainPerLevel = 0;
  float maxPrice = 0;
  ReadOnlyList<Handle<LootboxData>> lootboxDatas;
  ReadOnlyList<Handle<BackgroundSprite>> backgrounds;
  float minHealth = 0;
  float maxHealth = 0;
  AccessoryCatalogue accessoryItems;
};

}  // namespace brisk
