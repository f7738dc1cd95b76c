/*
 * Plays the store's side of a purchase. Opening fills `_offers` from the catalogue, a sheet takes
 * the player's decision, and a payment enters the ledger before it is reported. What the game
 * hears passes through `tell`, which holds the listener weakly, so a message to a listener that is
 * gone is dropped. Until the store has opened, `_offers` is empty and every purchase is answered
 * as unavailable.
 */
#include "Platform/Store/LocalStore.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Instantiate.h"
#include "Platform/Store/StoreSheet.h"

namespace brisk {
namespace {

/// From the payment to its report.
constexpr float paymentSeconds = 0.3f;

}  // namespace

void LocalStore::initialize(std::weak_ptr<IStoreListener> listener, const std::vector<ProductDefinition>& products) {
  _listener = std::move(listener);
  after(latency, [this, products] {
    if (isFailing()) {
      tell([](IStoreListener& game) { game.onInitializeFailed(InitializationFailureReason::PurchasingUnavailable); });
    } else if (!Content::contains(catalogueId)) {
      tell([](IStoreListener& game) {
        game.onInitializeFailed(InitializationFailureReason::NoProductsAvailable, "The store has no catalogue.");
      });
    } else {
      open(products);
    }
  });
}

Product LocalStore::productWithId(const std::string& id) const {
  return _offers.contains(id) ? Product{id, true, _offers.at(id)._price} : Product{id, false, {}};
}

void LocalStore::initiatePurchase(const Product& product) {
  if (!_offers.contains(product.id)) {
    return tellLater(latency, [product](IStoreListener& game) {
      game.onPurchaseFailed(product, {PurchaseFailureReason::ProductUnavailable, "It is not in the catalogue."});
    });
  }
  const auto sheet = instantiate(_catalogue->sheet());
  sheet->present(_offers.at(product.id));
  sheet->setOnDecided([this, product](bool confirmed) { settle(product, confirmed); });
}

void LocalStore::open(const std::vector<ProductDefinition>& definitions) {
  _catalogue = Content::load<StoreCatalogue>(catalogueId);
  std::vector<Product> products;
  for (const ProductDefinition& definition : definitions) {
    const auto storeId = definition.storeIds.find(googlePlayStoreName);
    // The game's own id is used when the definition names none for Google Play. With the id "gems"
    // and the store id "gems_1", the catalogue is searched for "gems_1", but the offer is kept
    // under "gems", which is what the game asks for later.
    const auto* offer = _catalogue->find(storeId == definition.storeIds.end() ? definition.id : storeId->second);
    if (!offer) continue;
    _offers.insert_or_assign(definition.id, *offer);
    products.push_back(productWithId(definition.id));
  }
  tell([products](IStoreListener& game) { game.onInitialized(products); });
  if (auto waiting = _ledger.unacknowledged(); !waiting.empty()) tell(reportOf(std::move(waiting)));
}

void LocalStore::settle(const Product& product, bool confirmed) {
  // The payment is recorded now and only its report waits, so one whose report never arrives stays
  // unacknowledged and is told again when the store next opens with this ledger.
  if (confirmed && !isFailing()) return tellLater(paymentSeconds, reportOf({_ledger.recordPayment(product.id)}));
  const auto reason = confirmed ? PurchaseFailureReason::PaymentDeclined : PurchaseFailureReason::UserCancelled;
  tellLater(latency, [product, reason](IStoreListener& game) { game.onPurchaseFailed(product, reason); });
}

LocalStore::Message LocalStore::reportOf(std::vector<Purchase> purchases) {
  return [this, purchases = std::move(purchases)](IStoreListener& game) {
    const std::vector<PurchaseProcessingResult> results = game.processPurchases(purchases);
    std::vector<std::string> completed;
    // Answers are matched to purchases by position. A purchase beyond the end of a short answer
    // counts as pending and stays in the ledger.
    for (size_t each = 0; each < purchases.size() && each < results.size(); ++each) {
      if (results[each] == PurchaseProcessingResult::Complete) completed.push_back(purchases[each].transactionId);
    }
    if (!completed.empty()) _ledger.acknowledge(completed);
  };
}

void LocalStore::tell(Message message) {
  deliver([listener = _listener, message = std::move(message)] {
    if (const auto game = listener.lock()) message(*game);
  });
}

void LocalStore::tellLater(float seconds, Message message) {
  after(seconds, [this, message = std::move(message)] { tell(message); });
}

}  // namespace brisk
