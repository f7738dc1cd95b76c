/*
 * Plays on from saves in which one stored value, or nearly all of them, has been replaced by
 * nonsense. `playedSave` first plays a healthy game to collect many keys, and `allDamagesTo` pairs
 * them with the kinds of nonsense. `playOn` then writes each damaged save to a temporary folder
 * and starts a game on it. Failures are printed as they come and counted, so one bad save does not
 * keep the others from being tried.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Apps/Shared/Bots/Bot.h"
#include "Code/Economy/Currencies.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Application.h"
#include "Tests/Abuse/Abuses.h"
#include "Tests/Abuse/Visitor.h"

namespace brisk::abuse {
namespace {

constexpr int64_t secondsUntilNextStart = 30 * 3600;

using Ints = std::numeric_limits<int>;
using Floats = std::numeric_limits<float>;

struct Nonsense {
  std::string_view name;
  /// In place of an int, of a float and of a text.
  std::array<Preference, 3> values;
};

// Each row has the value for a stored int, float and text in that order. The last row changes the
// type: an int becomes 0.5, a float or a text becomes the int 7.
std::vector<Nonsense> kindsOfNonsense() {
  return {{"huge", {Ints::max(), Floats::max(), "9223372036854775807"}},
          {"negative", {-7, -7.0F, "-7"}},
          {"NaN", {Floats::quiet_NaN(), Floats::quiet_NaN(), "NaN"}},
          {"lowest", {Ints::min(), -Floats::infinity(), "-9223372036854775808"}},
          {"empty", {"", "", ""}},
          {"another kind", {0.5F, 7, 7}}};
}

struct Damage {
  Nonsense nonsense;
  /// Empty for all keys at once, but for the collections' counts, whose damage would hide that of their entries.
  std::string key;

  bool hits(const std::string& stored) const { return key.empty() ? !stored.ends_with("_count") : stored == key; }
};

// The damages to all keys come first, so that a small cap still covers them. A save of 40 keys
// gives 6 + 40 * 6 = 246 cases.
std::vector<Damage> allDamagesTo(const Preferences& save) {
  std::vector<Damage> damages;
  for (const Nonsense& nonsense : kindsOfNonsense()) damages.push_back({nonsense, {}});
  for (const auto& entry : save) {
    for (const Nonsense& nonsense : kindsOfNonsense()) damages.push_back({nonsense, entry.first});
  }
  return damages;
}

Preferences playedSave(const PlaytestOptions& options) {
  Playtest game(options);
  makeRich(game, 30);
  reachMenu(game);
  game.wait(3 * Playtest::framesPerSecond);
  if (askForGems(game)) tryTap(game, "ConfirmPurchase");
  reachMenu(game);
  tourMenus(game);
  if (browseShop(game, 6)) tryTap(game, "Watch");
  game.wait(4 * Playtest::framesPerSecond);
  reachMenu(game);
  // Games without this button skip the block.
  if (tryTap(game, "Endless")) {
    tryTap(game, "Spin");
    startRun(game);
    game.wait(10 * Playtest::framesPerSecond);
    reachMenu(game);
  }
  Bot::playRound(game);
  Application::setPaused(true);
  Application::setPaused(false);
  game.wait(Playtest::framesPerSecond);
  requireNoErrors(game);
  return PreferenceStore::instance().entries();
}

void writeSave(const std::string& folder, const Preferences& save, const Damage& damage) {
  PreferenceStore store(folder);
  for (const auto& [key, played] : save) {
    // `index()` is the type that the healthy value has, so the order of the types in `Preference`
    // must be that of `Nonsense::values`. The setter below is chosen by the type of the
    // replacement, so a key may change its type in the store.
    const Preference& value = damage.hits(key) ? damage.nonsense.values.at(played.index()) : played;
    if (const auto* number = std::get_if<int>(&value)) store.setInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) store.setFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) store.setString(key, *text);
  }
  store.commit();
}

/// The game may say that it found damage; it may not throw.
GameProbe probeExpectingDamage() {
  GameProbe probe = GameProbe::standard();
  probe.expectedErrors.insert(probe.expectedErrors.end(),
                              {"Failed to parse value at index", "The stored count", "Skipping the stored",
                               "There is no unit template with the id"});
  return probe;
}

void playOn(const Preferences& save, const Damage& damage, PlaytestOptions options) {
  const TemporaryFolder folder;
  // The save has to be complete in the folder before the `Playtest` below starts on it.
  writeSave(folder.path(), save, damage);
  options.game.saveFolder = folder.path();
  // Thirty hours on, so the game starts on a later day than the one on which it was saved.
  options.now += secondsUntilNextStart * Calendar::ticksPerSecond;

  Playtest game(options, probeExpectingDamage());
  reachMenu(game);
  // One test for both balances: NaN in either makes the difference NaN, and an infinity makes it
  // infinite, or NaN when both are the same infinity.
  if (!std::isfinite(Currencies::instance().softCurrency.value() - Currencies::instance().hardCurrency.value())) {
    throw StepFailure("A balance is not a number, and nothing that the player earns will change that");
  }
  tourMenus(game);
  startRun(game);
  game.wait(10 * Playtest::framesPerSecond);
  reachMenu(game);
  game.finish();
  requireNoErrors(game);
}

}  // namespace

std::string spoilStoredKeys(const PlaytestOptions& options, int mostCases) {
  const Preferences save = playedSave(options);
  std::vector<Damage> damages = allDamagesTo(save);
  // A negative cap turns into a huge `size_t`, and then all the damages are played.
  damages.resize(std::min<size_t>(damages.size(), mostCases));

  int failures = 0;
  for (const Damage& damage : damages) {
    // Just a `StepFailure` is counted; an exception of another type ends the whole series.
    try {
      playOn(save, damage, options);
    } catch (const StepFailure& failure) {
      ++failures;
      const std::string key = damage.key.empty() ? "every key" : damage.key;
      fmt::print(stderr, "With {} {}: {}\n", key, damage.nonsense.name, failure.what());
    }
  }
  if (failures > 0) throw StepFailure(fmt::format("{} of {} saves could not be played", failures, damages.size()));
  return fmt::format("{} keys, {} spoiled saves", save.size(), damages.size());
}

}  // namespace brisk::abuse
