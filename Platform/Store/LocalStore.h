#pragma once

#include <functional>

#include "Platform/Local/StandIn.h"
#include "Platform/Store/IStore.h"
#include "Platform/Store/PurchaseLedger.h"
#include "Platform/Store/StoreCatalogue.h"

namespace brisk {

/// Sells the content's catalogue for nothing, behind a sheet that asks for confirmation.
class LocalStore final : public IStore, public StandIn {
 public:
  static constexpr const char* catalogueId = "Common/Services/Store";

  explicit LocalStore(std::optional<std::string> ledgerPath) : _ledger(std::move(ledgerPath)) {}

  void initialize(std::weak_ptr<IStoreListener> listener, const std::vector<ProductDefinition>& products) override;
  Product productWithId(const std::string& id) const override;
  void initiatePurchase(const Product& product) override;
  void confirmPendingPurchases(const std::vector<std::string>& transactionIds) override {
    _ledger.acknowledge(transactionIds);
  }

  std::vector<Purchase> unacknowledged() const { return _ledger.unacknowledged(); }

 private:
  using Message = std::function<void(IStoreListener&)>;

  void open(const std::vector<ProductDefinition>& definitions);
  void settle(const Product& product, bool confirmed);
  /// Reports the purchases in one message, and acknowledges those that the game has completed in one rewrite.
  Message reportOf(std::vector<Purchase> purchases);
  void tell(Message message);
  void tellLater(float seconds, Message message);

  PurchaseLedger _ledger;
  std::weak_ptr<IStoreListener> _listener;
  Handle<StoreCatalogue> _catalogue;
  /// By the game's product id.
  std::map<std::string, StoreCatalogue::Offer> _offers;
};

}  // namespace brisk
