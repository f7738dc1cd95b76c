#pragma once

#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Sprite;

/// How a game shows and names its rewards: the part of the frame's record that the reward screens read.
struct RewardLooks {
  Handle<Sprite> softCurrencySprite;
  Handle<Sprite> hardCurrencySprite;
  Color softCurrencyColor;
  Color hardCurrencyColor;
  TranslationKey mainUnitName;
  TranslationKey softCurrencyName;
  TranslationKey hardCurrencyName;
  TranslationKey accessoryItemName;
  TranslationKey trailItem;
  TranslationKey lootboxName;
  TranslationKey backgroundName;
  TranslationKey paintSlotName;
};

}  // namespace brisk
