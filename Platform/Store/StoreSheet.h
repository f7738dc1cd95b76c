#pragma once

#include "Platform/Local/Sheet.h"
#include "Platform/Store/StoreCatalogue.h"

namespace brisk {

class TextLabel;

/// Asks the player to confirm or cancel a purchase.
class StoreSheet final : public Sheet {
 public:
  void present(const StoreCatalogue::Offer& offer);

 private:
  Handle<SceneObject> _cardParent;
  Handle<TextLabel> _price;
  AUTHORED_FIELDS_AFTER(Sheet, _cardParent, _price);
};

}  // namespace brisk
