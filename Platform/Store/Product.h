#pragma once

#include <map>
#include <string>

namespace brisk {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What the game asks the store to sell.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// The product's id in each store, by the store's name.
  std::map<std::string, std::string> storeIds;
};

/// What the store says about a product.
struct Product {
  std::string id;
  bool availableToPurchase = false;
  std::string localizedPrice;
};

/// A payment. The store reports it at every start until the game has acknowledged it.
struct Purchase {
  std::string productId;
  std::string transactionId;
  std::string receipt;
};

}  // namespace brisk
