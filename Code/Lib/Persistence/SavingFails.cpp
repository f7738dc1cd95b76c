/*
 * Exposes the store's failing flag as a reactive value: `isFailing` gives the current answer, and
 * each subscription adds a listener that pushes changes until its token removes it.
 */
#include "Code/Lib/Persistence/SavingFails.h"

#include "Code/Lib/Reactive/RxVal.h"
#include "Engine/Prefs/PreferenceStore.h"

namespace brisk {

IRxVal<bool> savingFailsRx() {
  const auto isFailing = [] { return PreferenceStore::instance().isFailing(); };
  return RxVal::derived(isFailing(), RecomputeValue::always<bool>(isFailing), [](const IObserver<bool>& push) {
    const auto token = PreferenceStore::instance().addFailingListener(push);
    return Subscription([token] { PreferenceStore::instance().removeFailingListener(token); });
  });
}

}  // namespace brisk
