/*
 * Holds the authored values of an upgradable, which other code can read through getters but not
 * set.
 */
#pragma once

#include <string>

#include "Code/Economy/Quantities.h"
#include "Engine/Assets/Asset.h"

namespace brisk {

class Sprite;

/// Something with levels that a recipe can ask for.
class UpgradableData : public Asset {
 public:
  const std::string& id() const { return _id; }
  float basePrice() const { return _basePrice; }
  Handle<Sprite> icon() const { return _icon; }

 private:
  void check(ContentCheck& check) const;

  // Must be non-empty and free of "@" and "#", as check() demands.
  std::string _id;
  std::string _name;
  float _basePrice = 0;
  Handle<Sprite> _icon;
  AUTHORED_FIELDS(_id, _name, nonZero(quantity<quantities::Currency>(_basePrice)), _icon);
};

}  // namespace brisk
