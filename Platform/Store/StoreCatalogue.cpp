/*
 * Makes the catalogue known as a kind of asset, and searches its offers in order, so the first of
 * two equal store ids wins.
 */
#include "Platform/Store/StoreCatalogue.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Store/StoreSheet.h"

namespace brisk {

REGISTER_KIND(Asset, StoreCatalogue);

const StoreCatalogue::Offer* StoreCatalogue::find(const std::string& storeId) const {
  for (const Offer& offer : _offers) {
    if (offer._storeId == storeId) return &offer;
  }
  return nullptr;
}

}  // namespace brisk
