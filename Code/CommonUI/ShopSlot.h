#pragma once

#include <functional>
#include <string>

#include "Code/CommonUI/IShopDescriptionEntry.h"
#include "Code/Frame/MainUnitPreviewData.h"

namespace brisk {

class IMainUnitData;

/// One thing on sale, whatever its type: the functions of its tab's description, applied to it.
struct ShopSlot {
  std::string id;
  IRxVal<std::string> name;
  Handle<Sprite> icon;
  Handle<Sprite> priceIcon;
  int levelRequired = 0;
  IRxVal<int> price;
  IRxVal<bool> isShown;
  IRxVal<bool> isBought;
  IRxVal<float> equippedOrCount;
  IRxVal<bool> currentUnitSupportsIt;

  std::function<Option<Handle<IMainUnitData>>()> findUnitForPreview;
  std::function<MainUnitPreviewData(Handle<IMainUnitData>)> previewOn;
  std::function<IRxVal<std::string>(float equippedOrCount)> equipOrOpenText;
  std::function<IRxVal<std::string>(int price)> buyText;
  std::function<ShopDescription()> description;

  std::function<void()> grant;
  std::function<void()> equipOrOpen;
  std::function<void()> unequip;
};

}  // namespace brisk
