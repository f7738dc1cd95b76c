/*
 * Describes a lootbox as an asset: what it is called, what it costs and which rewards it holds.
 * Owning one is recorded outside the asset, as a count under its id, so the asset stays the same
 * for however many the player has.
 */
#pragma once

#include <string>

#include "Code/Economy/Quantities.h"
#include "Code/Economy/RewardsSet.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Assets/Asset.h"

namespace brisk {

class LootboxData : public Asset {
 public:
  const std::string& id() const { return _id; }
  const TranslationsEntry& displayName() const { return _name_; }
  Handle<Sprite> icon() const { return _icon; }
  int priceSoftCurrency() const { return _priceSoftCurrency; }
  void setPriceSoftCurrency(int price) { _priceSoftCurrency = price; }
  /// What opening one yields.
  const RewardsSet& rewards() const { return _rewards; }
  float howGoodIsThisItem() const { return _howGoodIsThisItem; }

  void addToUsersInventory() const;

 private:
  void check(ContentCheck& check) const;

  // The key of the player's count; boxes already owned under an old id do not follow a change.
  std::string _id;
  std::string _name;
  // `displayName()` reads this one, not `_name`.
  TranslationsEntry _name_;
  Handle<Sprite> _icon;
  int _priceSoftCurrency = 0;
  RewardsSet _rewards;
  float _howGoodIsThisItem = 1;
  AUTHORED_FIELDS(_id, _name, _name_, _icon, nonZero(quantity<quantities::Currency>(_priceSoftCurrency)), _rewards,
                  nonZero(_howGoodIsThisItem));
};

}  // namespace brisk
