#pragma once

#include <string>
#include <vector>

#include "Code/Economy/Quantities.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Core/Color.h"

namespace brisk {

class Sprite;
class UpgradableData;

/// An extra currency: a good that the player buys, sells, crafts or farms.
class CurrencyData : public Asset {
 public:
  class RecipeData {
   public:
    class Requirement {
     public:
      Handle<CurrencyData> item() const { return _item; }
      float count() const { return _count; }
      /// By the item's own price, not by its recipes. -1 without an item.
      float priceInSoftCurrency() const;

     private:
      Handle<CurrencyData> _item;
      float _count = 0;
      AUTHORED_FIELDS(mayBeUnset(_item), nonZero(quantity<quantities::Count>(_count)));
    };

    class UpgradeRequirement {
     public:
      Handle<UpgradableData> item() const { return _item; }
      int levelNeeded() const { return _levelNeeded; }

     private:
      Handle<UpgradableData> _item;
      int _levelNeeded = 0;
      AUTHORED_FIELDS(_item, _levelNeeded);
    };

    const std::vector<Requirement>& requirements() const { return _requirements; }
    const std::vector<UpgradeRequirement>& upgradeRequirements() const { return _upgradeRequirements; }
    /// How many units it yields.
    float count() const { return _count; }
    /// What unlocking the recipe costs.
    float recipePrice() const { return _recipePrice; }
    int minLevel() const { return _minLevel; }
    /// What the ingredients of one unit cost.
    float priceInSoftCurrency() const;

   private:
    std::vector<Requirement> _requirements;
    std::vector<UpgradeRequirement> _upgradeRequirements;
    float _count = 1;
    float _recipePrice = 0;
    int _minLevel = 0;
    float _howGoodIsThisItem = 1;
    AUTHORED_FIELDS(_requirements, _upgradeRequirements, quantity<quantities::Count>(_count),
                    quantity<quantities::Currency>(_recipePrice), _minLevel, nonZero(_howGoodIsThisItem));
  };

  const std::string& id() const { return _id; }
  const TranslationKey& displayName() const { return _name_; }
  /// The name of the shop tab that sells it.
  const TranslationKey& shopTab() const { return _shopTab_; }
  int minLevel() const { return _minLevel; }
  Handle<Sprite> icon() const { return _icon; }
  Color color() const { return _color; }
  const std::vector<RecipeData>& recipesToMakeIt() const { return _recipesToMakeIt; }
  bool hasRecipes() const { return !_recipesToMakeIt.empty(); }
  /// The mean of its recipes' prices; its own price without any.
  float priceInSoftCurrency() const;

 private:
  void check(ContentCheck& check) const;

  std::string _id;
  std::string _name;
  std::string _shopTab;
  TranslationKey _name_;
  TranslationKey _shopTab_;
  float _priceInSoftCurrency = 0;
  int _minLevel = 0;
  Handle<Sprite> _icon;
  Color _color = Color::white();
  std::vector<RecipeData> _recipesToMakeIt;
  AUTHORED_FIELDS(_id, _name, _shopTab, _name_, _shopTab_, quantity<quantities::Currency>(_priceInSoftCurrency),
                  _minLevel, _icon, _color, _recipesToMakeIt);
};

}  // namespace brisk
