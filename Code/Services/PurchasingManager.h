#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Reactive/ReactiveDict.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Code/Services/IapData.h"
#include "Platform/Store/IStore.h"

namespace brisk {

class GenericInfoPopup;
class UIButton;

/// Sells the game's packs. It grants whatever the store reports as paid exactly once, whether or not anybody waits:
/// the grant and its transaction id reach the disk together, and only then does the store hear of it.
class PurchasingManager final : public IStoreListener, public std::enable_shared_from_this<PurchasingManager> {
 public:
  /// On the left is the text to show the player, which is empty when the player cancelled.
  using Result = Either<std::string, Nothing>;

  /// The game's one manager, which lives until the next start; only the first call's arguments count.
  /// Nothing when there is nothing to sell.
  static Option<PurchasingManager*> getOrCreate(const ReadOnlyList<AnyKind<IapData>>& iapKeys,
                                                const TranslationKey& noInternet, const TranslationKey& networkError,
                                                const TranslationKey& purchaseError);
  static void reset();

  const ReadOnlyList<AnyKind<IapData>>& iapKeys() const { return _iapKeys; }
  IRxVal<bool> isReady() const { return _isReady; }
  /// Price texts by item id, as far as the store has given them.
  IReactiveDictVal<std::string, std::string> prices() const { return _prices; }

  /// The item has been granted by the time this succeeds.
  Future<Result> purchase(const IapData& item);
  /// The button is disabled while its purchase runs, and `popup` tells of a failure.
  void setupPurchaseButton(const IapData& item, Handle<UIButton> button, const ITracker& tracker,
                           Handle<GenericInfoPopup> popup);

  void onInitialized(const std::vector<Product>& products) override;
  void onInitializeFailed(InitializationFailureReason reason) override;
  void onInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
  PurchaseProcessingResult processPurchase(const Purchase& purchase) override;
  std::vector<PurchaseProcessingResult> processPurchases(const std::vector<Purchase>& purchases) override;
  void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void onPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) override;

 private:
  PurchasingManager(ReadOnlyList<AnyKind<IapData>> iapKeys, TranslationKey noInternet, TranslationKey networkError,
                    TranslationKey purchaseError);

  void initializeStore();
  void publishPrices(const std::vector<Product>& products);
  Future<Result> purchaseProduct(const std::string& id);
  /// Grants each that is new, and saves them all in one commit; only then does anybody hear of them.
  std::vector<PurchaseProcessingResult> grant(const std::vector<Purchase>& purchases);
  enum class Grant { Refused, Earlier, New };
  Grant apply(const Purchase& purchase);
  void failPurchase(const std::string& id, PurchaseFailureReason reason);
  /// Answers whether anybody waited.
  bool completeWaiting(const std::string& id, const Result& result);

  ReadOnlyList<AnyKind<IapData>> _iapKeys;
  /// How the store's initialisation ended.
  Future<Result> _resultFuture;
  RxRef<bool> _isReady{false};
  std::map<std::string, Future<Result>> _waitingPurchases;
  ReactiveDict<std::string, std::string> _prices;
  TranslationKey _noInternet;
  TranslationKey _networkError;
  TranslationKey _purchaseError;
};

}  // namespace brisk
