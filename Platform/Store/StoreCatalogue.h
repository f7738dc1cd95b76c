#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"

namespace brisk {

class SceneObject;
class StoreSheet;

/// What the local store sells.
class StoreCatalogue final : public Asset {
 public:
  struct Offer {
    std::string _storeId;
    std::string _price;
    /// Shows the product on the sheet.
    Handle<SceneObject> _card;
    AUTHORED_FIELDS(nonEmpty(_storeId), nonEmpty(_price), _card);
  };

  /// Null when it is not for sale.
  const Offer* find(const std::string& storeId) const;
  Handle<StoreSheet> sheet() const { return _sheet; }

 private:
  Handle<StoreSheet> _sheet;
  std::vector<Offer> _offers;
  AUTHORED_FIELDS(_sheet, _offers);
};

}  // namespace brisk
