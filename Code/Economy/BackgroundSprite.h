#pragma once

#include <string>

#include "Code/Economy/ShopListing.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Assets/Asset.h"

namespace brisk {

/// A picture behind the game; its icon is that picture.
class BackgroundSprite : public ShopListing<Asset> {
 public:
  const TranslationsEntry& displayName() const { return _name_; }

  void addToUsersInventory() const;

 private:
  std::string _name;
  TranslationsEntry _name_;
  AUTHORED_FIELDS_AFTER(ShopListing, _name, _name_);
};

}  // namespace brisk
