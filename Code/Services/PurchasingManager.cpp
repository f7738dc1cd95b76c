/*
 * Runs purchases between the game's buttons and the platform store. `getOrCreate` registers the
 * items with the store, whose answer settles `_resultFuture` and, on success, fills the prices. A
 * purchase parks a future under its product id, and the store's later callback grants the item or
 * reports the failure and completes that future. Callbacks may come on any thread, so work on the
 * waiting purchases and grants is moved to the main thread. Paid purchases are granted even when
 * no future waits, for the store can report them on its own.
 */
#include "Code/Services/PurchasingManager.h"

#include <algorithm>

#include "Code/Lib/Functional/Exts/Matching.h"
#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/UI/GenericInfoPopup.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/OnMainThread.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Platform/OnlineServices.h"

namespace brisk {
namespace {

using Item = AnyKind<IapData>;
using Result = PurchasingManager::Result;

/// Followed by a transaction id.
constexpr const char* grantedKeyPrefix = "grantedPurchase_";

// The only lasting owner. The store and the queued callbacks get weak pointers, so after `reset` a
// late answer finds nobody and is skipped.
std::shared_ptr<PurchasingManager> current;

const LoadTimeReset loadTimeReset{"PurchasingManager", &PurchasingManager::reset, ResetOrder::Services};

IStore& store() { return OnlineServices::current().store(); }

Result failedWith(std::string text) { return Left(std::move(text)); }

/// A developer is shown the cause, and a player a text in their language.
Future<Result> refusal(const std::string& cause, const TranslationKey& forPlayer) {
  return Future<Result>::completed(failedWith(Runtime::isDevelopment() ? cause : forPlayer.get()));
}

void logUndefined(const std::string& id) { Log::error("Product " + id + " is not defined in the IAP data."); }

void logFailure(const Product& product, PurchaseFailureReason reason) {
  Log::error(format("OnPurchaseFailed: {0}, {1}", product.id, enumName(reason)));
}

}  // namespace

Option<PurchasingManager*> PurchasingManager::getOrCreate(const ReadOnlyList<Item>& iapKeys,
                                                          const TranslationKey& noInternet,
                                                          const TranslationKey& networkError,
                                                          const TranslationKey& purchaseError) {
  if (current) return Some::a(current.get());
  // `current` stays empty in this case, so a later call with items can still create the manager.
  if (iapKeys.empty()) {
    Log::error("PurchasingManager: No IAP keys provided.");
    return None;
  }
  // The constructor is private, which rules out `make_shared`. The store is initialised only
  // afterwards, because `weak_from_this` yields an empty pointer until a `shared_ptr` owns the
  // object.
  current.reset(new PurchasingManager(iapKeys, noInternet, networkError, purchaseError));
  current->initializeStore();
  return Some::a(current.get());
}

void PurchasingManager::reset() { current.reset(); }

PurchasingManager::PurchasingManager(ReadOnlyList<Item> iapKeys, TranslationKey noInternet, TranslationKey networkError,
                                     TranslationKey purchaseError)
    : _iapKeys(std::move(iapKeys)),
      _noInternet(std::move(noInternet)),
      _networkError(std::move(networkError)),
      _purchaseError(std::move(purchaseError)) {}

void PurchasingManager::initializeStore() {
  std::vector<ProductDefinition> products;
  for (const Item& item : _iapKeys) {
    // The game uses its own id throughout; the Google Play id is given only as that store's name
    // for the same product.
    products.push_back({item->id(), item->productType(), {{googlePlayStoreName, item->googlePlayId()}}});
  }
  Log::info("Initializing the store.");
  store().initialize(weak_from_this(), products);
}

Future<Result> PurchasingManager::purchase(const IapData& item) { return purchaseProduct(item.id()); }

Future<Result> PurchasingManager::purchaseProduct(const std::string& id) {
  // Has no value while the store is still initialising, which the player is told as a missing
  // connection. A left value means that initialisation ended in failure.
  const Option<Result> initialization = _resultFuture.value();
  if (!initialization) {
    Log::error("PurchasingManager not initialized yet, cannot purchase");
    return refusal("PurchasingManager not initialized yet", _noInternet);
  }
  const auto refuse = [this](const std::string& cause) {
    Log::error(cause);
    return refusal(cause, _networkError);
  };
  if (initialization->isLeft()) return refuse("PurchasingManager initialization failed: " + initialization->left());
  const Product product = store().productWithId(id);
  if (!product.availableToPurchase) return refuse("Product " + id + " is not available for purchase.");

  Log::info("Purchasing product: " + id);
  Future<Result> result;
  // Must come before `initiatePurchase`, since an answer given during that call would otherwise
  // find nobody waiting. A second purchase of the same id replaces the first future, which then
  // gets no answer, so callers should not overlap them.
  _waitingPurchases.insert_or_assign(id, result);
  store().initiatePurchase(product);
  return result;
}

void PurchasingManager::setupPurchaseButton(const IapData& item, Handle<UIButton> button, const ITracker& tracker,
                                            Handle<GenericInfoPopup> popup) {
  // The copies in the lambdas share one value, so `onEnded` clears the same flag that the click
  // set and the button shows.
  const RxRef<bool> inProgress(false);
  // The store may answer when the scene, and the popup with it, has gone.
  const auto onEnded = [inProgress, popup, title = _purchaseError](const Result& result) {
    inProgress.set(false);
    if (result.isLeft() && !result.left().empty() && popup) popup->show(title.get(), result.left());
  };
  // Holds a plain `this`, so `tracker` has to end the subscription before the manager goes.
  button->onClick().subscribe(tracker, [this, id = item.id(), inProgress, onEnded] {
    // The button takes on its disabled look only in the next frame.
    if (inProgress.value()) return;
    // Set before the purchase starts, because a refusal is a completed future and may run
    // `onEnded` within `subscribe`. In the other order the flag would stay true and the button
    // disabled.
    inProgress.set(true);
    purchaseProduct(id).subscribe(onEnded);
  });
  button->SetupWithState(
      inProgress.map([](bool isBuying) { return Some::opt(isBuying, UIButton::StateOverride::Disabled); }));
}

void PurchasingManager::onInitialized(const std::vector<Product>& products) {
  queuedTo(weak_from_this(), &PurchasingManager::publishPrices)(products);
}

void PurchasingManager::publishPrices(const std::vector<Product>& products) {
  Log::info("PurchasingManager initialized successfully.");
  // Completed before `_isReady` changes, so a purchase made in reaction to `isReady` is not
  // refused as too early. The prices follow one by one, so a reader should watch `prices` and not
  // expect them all when `isReady` turns true.
  _resultFuture.tryComplete(Right(nothing));
  _isReady.set(true);
  // With items a and b and store products b and c, b gets its price, a is logged as missing from
  // the store and c as undefined. A mismatch does not hold up the others.
  Exts::matchWith(
      _iapKeys, products, [](const Item& item) { return item->id(); }, [](const Product& each) { return each.id; },
      [](const Item& item) { Log::error("Product " + item->id() + " is not available in the store."); },
      [](const Product& product) { logUndefined(product.id); },
      [this](const Item& item, const Product& product) {
        Log::info("Product " + product.id + " is available in the store.");
        _prices.set(item->id(), product.localizedPrice);
      });
}

void PurchasingManager::onInitializeFailed(InitializationFailureReason reason) {
  _resultFuture.tryComplete(failedWith(format("OnInitializeFailed: {0}", enumName(reason))));
}

void PurchasingManager::onInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  _resultFuture.tryComplete(failedWith(format("OnInitializeFailed: {0}, {1}", enumName(reason), message)));
}

PurchaseProcessingResult PurchasingManager::processPurchase(const Purchase& purchase) {
  // `processPurchases` answers with one result per purchase, so `front` has an element here.
  return processPurchases({purchase}).front();
}

std::vector<PurchaseProcessingResult> PurchasingManager::processPurchases(const std::vector<Purchase>& purchases) {
  // On the main thread the store gets the final answer directly. Elsewhere it is told `Pending`
  // for all, and the queued grant confirms the finished ones later.
  if (MainThread::isCurrent()) return grant(purchases);
  queuedTo(weak_from_this(), [](PurchasingManager& self, const std::vector<Purchase>& paid) {
    const std::vector<PurchaseProcessingResult> results = self.grant(paid);
    std::vector<std::string> completed;
    // `grant` keeps the order and the count, so one index fits both lists. For t1, t2 and t3 with
    // t2 pending, t1 and t3 are confirmed.
    for (size_t each = 0; each < paid.size(); ++each) {
      if (results[each] == PurchaseProcessingResult::Complete) completed.push_back(paid[each].transactionId);
    }
    if (!completed.empty()) store().confirmPendingPurchases(completed);
  })(purchases);
  return std::vector(purchases.size(), PurchaseProcessingResult::Pending);
}

// Goes over the purchases twice, so that one commit lies between applying them all and telling
// anybody. Results stand in the order of `purchases`.
std::vector<PurchaseProcessingResult> PurchasingManager::grant(const std::vector<Purchase>& purchases) {
  std::vector<Grant> grants;
  grants.reserve(purchases.size());
  for (const Purchase& purchase : purchases) grants.push_back(apply(purchase));
  // Runs even when nothing is new: a purchase whose earlier save failed comes back as `Earlier`,
  // and this gives its save another try.
  const bool isSaved = PreferenceStore::instance().commit();
  std::vector<PurchaseProcessingResult> results;
  results.reserve(purchases.size());
  for (size_t each = 0; each < purchases.size(); ++each) {
    if (grants[each] == Grant::New) {
      const std::string& id = purchases[each].productId;
      // The item is granted all the same; nobody waits when, for example, the store delivers a
      // purchase that was begun in an earlier run.
      if (!completeWaiting(id, Right(nothing))) Log::error("No waiting purchase found for product: " + id);
      FirebaseInit::logAnalytics("purchase_successful", {{"id", id}});
      Log::info("Purchase successful: " + id);
    }
    // Once saved, both `New` and `Earlier` are complete. A refused purchase stays pending, and a
    // failed save leaves the whole batch pending, so the store is not told of a grant that the
    // disk lacks.
    const bool isComplete = grants[each] != Grant::Refused && isSaved;
    results.push_back(isComplete ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending);
  }
  return results;
}

// Grants one purchase in memory and leaves the saving to `grant`. The refusals come first, so a
// refused purchase leaves no key behind and can be granted if it is delivered again.
PurchasingManager::Grant PurchasingManager::apply(const Purchase& purchase) {
  const std::string& id = purchase.productId;
  if (purchase.receipt.empty()) {
    Log::error("Receipt validation failed");
    return Grant::Refused;
  }
  const auto item = std::find_if(_iapKeys.begin(), _iapKeys.end(), [&](const Item& each) { return each->id() == id; });
  if (item == _iapKeys.end()) {
    logUndefined(id);
    return Grant::Refused;
  }
  PreferenceStore& preferences = PreferenceStore::instance();
  const std::string grantedKey = grantedKeyPrefix + purchase.transactionId;
  // A repeated delivery ends here without a second grant, also when the same transaction occurs
  // twice in one batch, as the first pass has already set the key.
  if (preferences.hasKey(grantedKey)) return Grant::Earlier;
  (*item)->apply();
  // Written right after the rewards, with no commit in between, so that the one in `grant` covers
  // both.
  preferences.setInt(grantedKey, 1);
  return Grant::New;
}

void PurchasingManager::onPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  logFailure(product, reason);
  FirebaseInit::logAnalytics("purchase_failed", {{"id", product.id}});
  // Logging and analytics need no particular thread, but `_waitingPurchases` has no lock and is
  // touched only after the queue has brought the call to the main thread.
  queuedTo(weak_from_this(), &PurchasingManager::failPurchase)(product.id, reason);
}

void PurchasingManager::onPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) {
  logFailure(product, failure.reason);
  queuedTo(weak_from_this(), &PurchasingManager::failPurchase)(product.id, failure.reason);
}

void PurchasingManager::failPurchase(const std::string& id, PurchaseFailureReason reason) {
  // The empty text marks a cancelled purchase, for which `setupPurchaseButton` opens no popup. The
  // answer of `completeWaiting` is dropped, since a failure that nobody awaits needs no further
  // step.
  completeWaiting(id, failedWith(reason == PurchaseFailureReason::UserCancelled ? "" : _networkError.get()));
}

bool PurchasingManager::completeWaiting(const std::string& id, const Result& result) {
  // Taken out of the map before it is completed, so a subscriber that buys the same product again
  // at once can park a new future without losing it. For an unknown id the node is empty and
  // nothing is completed.
  const auto waiting = _waitingPurchases.extract(id);
  if (waiting) waiting.mapped().tryComplete(result);
  return !waiting.empty();
}

}  // namespace brisk
