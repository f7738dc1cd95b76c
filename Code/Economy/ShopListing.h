#pragma once

#include <string>

#include "Code/Economy/Quantities.h"
#include "Code/Economy/StoredId.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Sprite;

/// The authored values that paints, trails and backgrounds have in common; `Base` is `Component` or `Asset`.
template <class Base>
class ShopListing : public Base {
 public:
  const std::string& id() const { return _id; }
  Handle<Sprite> icon() const { return _icon; }
  int priceSoftCurrency() const { return _priceSoftCurrency; }
  void setPriceSoftCurrency(int price) { _priceSoftCurrency = price; }
  /// The level from which it is sold.
  int levelRequired() const { return _levelRequired; }
  void setLevelRequired(int level) { _levelRequired = level; }
  /// The designer's rating.
  float howGoodIsThisItem() const { return _howGoodIsThisItem; }
  void setHowGoodIsThisItem(float rating) { _howGoodIsThisItem = rating; }

 protected:
  void check(ContentCheck& check) const { checkStoredId(_id, check); }

  std::string _id;

 private:
  Handle<Sprite> _icon;
  int _priceSoftCurrency = 0;
  int _levelRequired = 0;
  float _howGoodIsThisItem = 1;
  AUTHORED_FIELDS(_id, _icon, quantity<quantities::Currency>(_priceSoftCurrency), _levelRequired,
                  nonZero(_howGoodIsThisItem));
};

}  // namespace brisk
