#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Store/Product.h"

namespace brisk {

inline constexpr const char* googlePlayStoreName = "GooglePlay";

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { ProductUnavailable, UserCancelled, PaymentDeclined };

struct PurchaseFailureDescription {
  PurchaseFailureReason reason;
  std::string message;
};

/// `Complete` acknowledges a purchase. A `Pending` one stays with the store until `confirmPendingPurchases`.
enum class PurchaseProcessingResult { Complete, Pending };

/// The store calls these on any thread.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;

  virtual void onInitialized(const std::vector<Product>& products) = 0;
  virtual void onInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void onInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult processPurchase(const Purchase& purchase) = 0;
  /// Several reported at once, such as those that waited for the game to start: each answered as `processPurchase`
  /// answers it, in the order given, so that their grants can reach the disk together.
  virtual std::vector<PurchaseProcessingResult> processPurchases(const std::vector<Purchase>& purchases) = 0;
  virtual void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void onPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) = 0;
};

/// Sells products for money. For the main thread.
class IStore {
 public:
  virtual ~IStore() = default;

  /// Tells `listener` the products, and then every purchase that was never acknowledged.
  virtual void initialize(std::weak_ptr<IStoreListener> listener, const std::vector<ProductDefinition>& products) = 0;
  /// A product that the store does not know is one that is not available.
  virtual Product productWithId(const std::string& id) const = 0;
  virtual void initiatePurchase(const Product& product) = 0;
  /// All at once, however many there are.
  virtual void confirmPendingPurchases(const std::vector<std::string>& transactionIds) = 0;
};

}  // namespace brisk
