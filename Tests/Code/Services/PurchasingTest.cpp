/*
 * Follows a purchase from the button through the store to the gems, with the payment ledger on
 * disk in between. A payment stays in the ledger until the game acknowledges it, which lets the
 * tests imitate a killed game by restoring an older ledger and starting again. The main rule
 * checked is that each payment is granted exactly once, across restarts, threads, a full disk and
 * destroyed screens. Gains are measured against `gemsAtFirst`, which the looping tests move
 * forward for each round.
 */
#include <fmt/core.h>

#include "Code/Economy/Currencies.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Code/Lib/UI/GenericInfoPopup.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/PurchasingManager.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TextFile.h"
#include "Platform/Store/PurchaseLedger.h"
#include "Tests/Code/Services/ServicesFixture.h"
#include "Tests/Support/FullDisk.h"

namespace brisk {
namespace {

using namespace testing;

// Lets a test write its packs as text, in place of shipped ones. It must be registered below for
// `asset: TestPacks` to be understood.
struct TestPacks : Asset {
  ReadOnlyList<AnyKind<IapData>> _packs;
  AUTHORED_FIELDS(_packs);
};
REGISTER_KIND(Asset, TestPacks);

// Any three texts that can be told apart.
const TranslationKey noInternet("shared.close");
const TranslationKey networkError("screen.ad.slogan");
const TranslationKey purchaseError("screen.ad.tag");

class Purchasing : public ServicesFixture {
 protected:
  // `id` is the game's own name for the pack and appears in events and errors; `storeId` is what
  // the store knows it by. One purchase pays 50 gems.
  Handle<TestPacks> packsOf(const std::string& id, const std::string& storeId) {
    return define<TestPacks>("{asset: TestPacks, _packs: [IapDataConsumable: {_id: " + id +
                             ", _googlePlayId: " + storeId + ", _rewards: [HardCurrencyReward: 50]}]}");
  }

  // Creates the manager on the first call after a start, from the packs held at that time. The
  // packs must not be empty, since the result is dereferenced unchecked.
  PurchasingManager& manager() {
    return **PurchasingManager::getOrCreate(packs->_packs, noInternet, networkError, purchaseError);
  }

  void showButton() {
    screen = spawn(R"(
Canvas: {}
children: {Buy: {use: Common/UI/Button}, Popup: {use: Common/UI/InfoPopup}})");
    button = screen->findChild("Buy")->component<UIButton>();
    // The purchase setup is bound to the life of the screen, so destroying the screen ends its
    // hold on the button and popup.
    manager().setupPurchaseButton(*packs->_packs[0], button, asDisposableTracker(screen),
                                  screen->componentInChildren<GenericInfoPopup>(Inactive::Include));
    play(0.5f);
  }

  // Needs `showButton` first. The button must be disabled while the store's dialog is open, so
  // that a second purchase cannot start. No time is played after the choice, which leaves the
  // caller at the moment of payment.
  void buyAnd(const std::string& choice) {
    tap("Buy");
    play(0.3f);
    EXPECT_FALSE(button->isEnabled());
    tap(choice);
  }

  void startAgainAndPlay(ServiceMode mode = ServiceMode::Answer) {
    startAgain(mode);
    // Waiting payments reach the game only once a manager exists, so it is created before time is
    // played.
    manager();
    play(1);
  }

  float gemsGained() const { return Currencies::instance().hardCurrency.value() - gemsAtFirst; }

  Handle<TestPacks> packs = packsOf("small", "placeholder.gems.small");
  float gemsAtFirst = Currencies::instance().hardCurrency.value();
  Handle<SceneObject> screen;
  Handle<UIButton> button;
};
using PurchasingThreads = Purchasing;

TEST_F(Purchasing, EachConfirmedPurchaseIsGrantedOnceEvenWhenItsScreenHasGone) {
  showButton();
  EXPECT_TRUE(manager().isReady().value());
  EXPECT_EQ(*manager().prices().get("small").value(), "$0.99");
  buyAnd("ConfirmPurchase");
  play(1);
  EXPECT_EQ(gemsGained(), 50);

  buyAnd("ConfirmPurchase");
  // The payment is confirmed but not yet granted when its screen goes. The gems must still come,
  // and the restart must not add them again: 2 x 50 = 100.
  screen->destroy();
  play(1);
  startAgainAndPlay();
  EXPECT_EQ(gemsGained(), 100);
  EXPECT_THAT(eventsWith(R"({"name":"purchase_successful","params":{"id":"small"}})"), SizeIs(2));
}

TEST_F(Purchasing, ACancelledPurchaseIsSilentAndADeclinedOneIsExplained) {
  showButton();
  buyAnd("CancelPurchase");
  play(1);
  EXPECT_TRUE(button->isEnabled());
  // A cancellation is still logged as an error and sent as an event, but the player sees no
  // message.
  EXPECT_THAT(UiQuery::visibleTexts(), Not(Contains(purchaseError.get())));

  services->store().setMode(ServiceMode::Fail);
  buyAnd("ConfirmPurchase");
  play(1);
  EXPECT_THAT(UiQuery::visibleTexts(), IsSupersetOf({purchaseError.get(), networkError.get()}));
  EXPECT_EQ(gemsGained(), 0);
  EXPECT_THAT(eventsWith("purchase_failed"), SizeIs(2));
  EXPECT_THAT(takeErrors(),
              ElementsAre("OnPurchaseFailed: small, UserCancelled", "OnPurchaseFailed: small, PaymentDeclined"));
}

TEST_F(Purchasing, AFailureAfterTheScreenHasGoneTouchesNoWidget) {
  showButton();
  services->store().setMode(ServiceMode::Fail);
  buyAnd("ConfirmPurchase");
  screen->destroy();
  play(1);
  // The exact list also shows that no further error came from the destroyed button or popup.
  EXPECT_THAT(takeErrors(), ElementsAre("OnPurchaseFailed: small, PaymentDeclined"));
}

TEST_F(PurchasingThreads, APaymentIsGrantedOnceWhereverTheGameWasKilled) {
  for (const ServiceMode mode : {ServiceMode::Answer, ServiceMode::Threaded}) {
    // Moves the baseline up to the present amount, so each mode starts from a gain of 0.
    gemsAtFirst += gemsGained();
    showButton();
    buyAnd("ConfirmPurchase");
    // Copies the ledger at the moment when the payment is on disk and the gems are not yet
    // granted.
    const std::string paid = *TextFile::read(pathOf("purchases.json"));
    EXPECT_EQ(gemsGained(), 0);
    startAgainAndPlay(mode);
    EXPECT_EQ(gemsGained(), 50) << "killed before the grant";

    // Restores the ledger although the grant is saved, as if the game had died before telling the
    // store. The payment must be recognised, acknowledged and not granted again.
    TextFile::replace(pathOf("purchases.json"), paid);
    startAgainAndPlay(mode);
    EXPECT_EQ(gemsGained(), 50) << "killed before the acknowledgement";
    EXPECT_THAT(services->store().unacknowledged(), IsEmpty());
    // Only the first restart logs this: the payment arrives with no purchase call waiting for it.
    // The repeat adds no second message.
    EXPECT_THAT(takeErrors(), ElementsAre("No waiting purchase found for product: small"));
  }
}

/// A ledger of `count` payments for the small pack that the game has not acknowledged, paid at `time`.
std::string ledgerOf(int count, int time = 1) {
  std::string entries;
  for (int each = 1; each <= count; ++each) {
    // Transactions are numbered from `time`, so `ledgerOf(2, 3)` holds 3-1 and 3-2. Ledgers with
    // different times share no transaction.
    entries += fmt::format(R"({}{{"product": "small", "transaction": "{}-{}", "receipt": "receipt"}})",
                           each == 1 ? "" : ",", time, each);
  }
  return fmt::format(R"({{"payments": {}, "unacknowledged": [{}]}})", count, entries);
}

TEST_F(PurchasingThreads, PaymentsThatWaitedForTheStartAreEachGrantedOnce) {
  constexpr int waiting = 300;
  for (const ServiceMode mode : {ServiceMode::Answer, ServiceMode::Threaded}) {
    SCOPED_TRACE(static_cast<int>(mode));
    gemsAtFirst += gemsGained();
    // The mode sets the time, as the second round would otherwise repeat transactions already
    // granted in the first.
    const std::string ledger = ledgerOf(waiting, static_cast<int>(mode) + 1);
    TextFile::replace(pathOf("purchases.json"), ledger);
    startAgainAndPlay(mode);
    // 300 payments of 50 gems make 15,000.
    EXPECT_EQ(gemsGained(), 50 * waiting);
    EXPECT_THAT(services->store().unacknowledged(), IsEmpty());
    // Granted before, so not again.
    TextFile::replace(pathOf("purchases.json"), ledger);
    startAgainAndPlay(mode);
    EXPECT_EQ(gemsGained(), 50 * waiting);
    EXPECT_THAT(services->store().unacknowledged(), IsEmpty());
    EXPECT_THAT(takeErrors(), Each("No waiting purchase found for product: small"));
  }
}

TEST_F(Purchasing, ALedgerBeyondItsBoundIsRefusedAndKept) {
  // An entry takes at least 64 bytes, so 20,000 of them exceed 1,280,000 bytes and pass the bound.
  const std::string tooLarge = ledgerOf(20'000);
  ASSERT_GT(tooLarge.size(), PurchaseLedger::largestFile);
  TextFile::replace(pathOf("purchases.json"), tooLarge);
  startAgainAndPlay();
  EXPECT_EQ(gemsGained(), 0);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("purchases.json is larger than 1048576 bytes")));
  // The refused ledger is moved aside unchanged, so its payments are not lost. Comparing inside
  // `EXPECT_TRUE` keeps a failure from printing over a megabyte.
  EXPECT_TRUE(TextFile::read(pathOf("purchases.json.too-large")) == tooLarge);

  // The next payment is kept in a ledger of its own.
  showButton();
  buyAnd("ConfirmPurchase");
  play(1);
  EXPECT_EQ(gemsGained(), 50);
  EXPECT_TRUE(TextFile::read(pathOf("purchases.json.too-large")) == tooLarge);
}

TEST_F(Purchasing, TheGrantIsOnDiskBeforeTheStoreHearsOfIt) {
  const auto hold = PreferenceStore::instance().hold();
  EXPECT_EQ(manager().processPurchase({"small", "1", "receipt"}), PurchaseProcessingResult::Complete);
  // `Complete` lets the store forget the payment, so the grant must already be saved by then, even
  // while the hold is in scope.
  EXPECT_FALSE(PreferenceStore::instance().hasUnsavedChanges());
  // An empty receipt and an unknown product both stay pending and pay nothing, so the gain below
  // is 50 from the first purchase alone.
  EXPECT_EQ(manager().processPurchase({"small", "2", ""}), PurchaseProcessingResult::Pending);
  EXPECT_EQ(manager().processPurchase({"other", "3", "receipt"}), PurchaseProcessingResult::Pending);
  EXPECT_EQ(gemsGained(), 50);
  EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("No waiting"), "Receipt validation failed",
                                        "Product other is not defined in the IAP data."));
}

TEST_F(Purchasing, AGrantThatCannotBeSavedStaysWithTheStoreAndIsNotRepeated) {
  const Purchase paid{"small", "1", "receipt"};
  {
    const FullDisk fullDisk;
    // The grant cannot be written, so the payment must stay with the store, which can then offer
    // it again.
    EXPECT_EQ(manager().processPurchase(paid), PurchaseProcessingResult::Pending);
  }
  EXPECT_THAT(takeErrors(), Contains(StartsWith("Progress cannot be saved")));
  // With the disk writable again, the same transaction completes. The gain of 50 after a restart
  // shows that it was saved and not added twice.
  EXPECT_EQ(manager().processPurchase(paid), PurchaseProcessingResult::Complete);
  startAgainAndPlay();
  EXPECT_EQ(gemsGained(), 50);
}

TEST_F(Purchasing, AStoreThatCannotSellRefusesAtOnce) {
  const struct {
    ServiceMode mode;
    TranslationKey forPlayer;
    std::string forDeveloper;
  } cases[] = {
      {ServiceMode::Stall, noInternet, "PurchasingManager not initialized yet"},
      {ServiceMode::Fail, networkError,
       "PurchasingManager initialization failed: OnInitializeFailed: PurchasingUnavailable"},
      {ServiceMode::Answer, networkError, "Product odd is not available for purchase."},
  };
  // The packs are replaced before any manager is created in this test. The store does not know
  // this pack, which matters once the store itself answers.
  packs = packsOf("odd", "unheard.of");
  for (const auto& each : cases) {
    startAgainAndPlay(each.mode);
    Runtime::setDevelopment(false);
    // The future already has its value without a frame being played. Outside development it holds
    // the translated text for the player, in development the detailed one.
    EXPECT_EQ(manager().purchase(*packs->_packs[0]).value()->left(), each.forPlayer.get());
    Runtime::setDevelopment(true);
    EXPECT_EQ(manager().purchase(*packs->_packs[0]).value()->left(), each.forDeveloper);
    EXPECT_THAT(takeErrors(), Contains(StartsWith(each.forDeveloper)));
  }
}

TEST_F(Purchasing, ThereIsNoManagerWithoutPacks) {
  // With no packs there is nothing to sell, so the result is empty and an error is logged.
  EXPECT_FALSE(PurchasingManager::getOrCreate({}, noInternet, networkError, purchaseError));
  EXPECT_THAT(takeErrors(), ElementsAre("PurchasingManager: No IAP keys provided."));
}

}  // namespace
}  // namespace brisk
