/*
 * Fills the developer console with buttons for balances, level, daily streak and a full wipe.
 * registerConsoleEntries subscribes to the console, and registerAll then adds the buttons under
 * the same tracker. Each Change in a list becomes one button, whose label shows the current value
 * and asks about the change.
 */
#include "Code/Frame/ConsoleEntries.h"

#include <functional>
#include <string>

#include "Code/Economy/Currencies.h"
#include "Code/Economy/DailyRewards.h"
#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/Core/Format.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

/// Adds `amount`, or without one goes back to 0.
template <class Number>
struct Change {
  // Kept as a bare pointer by the label closures, so it must point to text that lives on, such as
  // a literal.
  const char* question;
  Option<Number> amount;

  // With 500 held, an amount of 10000 gives 10500, and None gives 0.
  Number appliedTo(Number value) const { return amount ? value + *amount : 0; }
};

void registerBalance(DevConsole& console, const ITracker& tracker, const char* name, const IRxRef<float>& balance,
                     std::initializer_list<Change<float>> changes) {
  for (const Change<float>& change : changes) {
    console.registerToggle(
        balance.map([=](float held) { return format("{0}: {1:f1}. {2}", name, held, change.question); }),
        [=] { balance.set(change.appliedTo(balance.value())); }, tracker);
  }
}

void registerLevel(DevConsole& console, const ITracker& tracker, const AnyKind<ILevelSelection>& levels,
                   std::initializer_list<Change<int>> changes) {
  for (const Change<int>& change : changes) {
    const auto apply = [=] {
      levels->setLevelIndex(change.appliedTo(levels->levelIndex()));
      Scene::requestReload();
    };
    // This label is fixed text, unlike those of the balances; apply asks for a scene reload after
    // it changes the level.
    console.registerToggle(RxVal::a(format("Level: {0}. {1}", levels->levelIndex(), change.question)), apply, tracker);
  }
}

void registerAll(DevConsole& console, const ITracker& tracker, const AnyKind<ILevelSelection>& levels) {
  const Change<float> add10k{"add 10k?", Some::a(1e4F)};
  const Change<float> add1M{"add 1M?", Some::a(1e6F)};
  const Change<float> add1B{"add 1B?", Some::a(1e9F)};
  const Change<float> set0{"set 0?", None};
  registerBalance(console, tracker, "SoftCurrency", Currencies::instance().softCurrency, {add10k, add1M, add1B, set0});
  registerBalance(console, tracker, "HardCurrency", Currencies::instance().hardCurrency, {add10k, add1M, set0});
  console.registerToggle(RxVal::a(std::string("Clear all preferences")), clearAllProgress, tracker);
  console.registerToggle(DailyRewards::lastDayStreak().map(
                             [](int streak) { return format("DailyRewards streak: {0}. add one?", streak); }),
                         DailyRewards::Rewards::addDay, tracker);
  registerLevel(console, tracker, levels, {{"set to 0?", None}, {"add 5?", Some::a(5)}, {"add 100?", Some::a(100)}});
}

}  // namespace

void registerConsoleEntries(const AnyKind<ILevelSelection>& levels, const ITracker& tracker) {
  // The callback may run after this function has returned, so it holds its own copies of levels
  // and tracker.
  tracker.track(DevConsole::instance().subscribe(
      [levels, tracker](Handle<DevConsole> console) { registerAll(*console, tracker, levels); }));
}

void clearAllProgress() {
  // The store is emptied before the cells are reset, and the reload comes last, so that the new
  // scene starts from cleared state.
  PreferenceStore::instance().deleteAll();
  // Cells that outlive the scene would keep their values, and write them back.
  Currencies::resetStatics();
  DailyRewards::resetStatics();
  // Fetched before reset(), so that the same instance can be put back afterwards.
  const auto translations = Translations::instance();
  Translations::reset();
  Translations::setInstance(translations);
  Scene::requestReload();
}

}  // namespace brisk
