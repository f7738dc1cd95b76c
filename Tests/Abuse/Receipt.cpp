/*
 * Puts what the player owns into four numbers, stores them beside the save before a deed, and
 * later judges whether the new numbers fit that deed. `write` takes the snapshot with
 * `Belongings::now`, `readFrom` brings it back, and `allows` compares it with a later one. Taking
 * a snapshot needs a running game, because it reads the live currencies and level, while
 * `readFrom` and `packsPaidFor` need just the folder.
 */
#include "Tests/Abuse/Receipt.h"

#include <fmt/core.h>

#include <sstream>

#include "Apps/Shared/Bots/MergeBot.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/GameController.h"
#include "Code/Frame/ILevelSelection.h"
#include "Code/Merge/Level.h"
#include "Engine/Core/StandardJson.h"
#include "Engine/Core/TextFile.h"

namespace brisk::abuse {
namespace {

constexpr const char* fileName = "/receipt.txt";
constexpr double gemsPerPack = 20;

double itemsOwned() {
  const Currencies& owned = Currencies::instance();
  auto items = static_cast<double>(owned.unlockedAccessories.value().size() + owned.unlockedPaints.value().size());
  for (const auto& entry : owned.lootboxes.value()) items += entry.second;
  return items;
}

/// A unit is worth half of what two of it merge into.
double unitsOwned() {
  // Units are counted in a merge game alone; in another mode there is no merge level to ask.
  if (!dynamic_cast<merge::MergeGameData::Init*>(GameController::instance()->mode())) return 0;
  double worth = 0;
  for (const auto& entry : merge::liveLevel().level().grid.owned().value()) {
    // Halves once for each unit further up the chain. With two above it a unit counts 0.25, and
    // two of them make 0.5, just what the merged unit counts, so merging leaves the sum alone.
    double share = 1;
    for (auto next = entry.second.template_()->nextUnit(); next; next = next->nextUnit()) share /= 2;
    worth += share;
  }
  return worth;
}

}  // namespace

// Without a ledger to read, no pack has been paid for.
int packsPaidFor(const std::string& saveFolder) {
  const auto ledger = TextFile::read(saveFolder + "/purchases.json");
  return ledger ? static_cast<int>(StandardJson::parse(*ledger).value().find("payments")->asInteger().value()) : 0;
}

Belongings Belongings::now(const std::string& saveFolder) {
  return {.coins = Currencies::instance().softCurrency.value(),
          .goods = itemsOwned() + unitsOwned(),
          .freeGems = Currencies::instance().hardCurrency.value() - gemsPerPack * packsPaidFor(saveFolder),
          .level = ILevelSelection::NoSelection().levelIndex()};
}

std::string Belongings::toString() const {
  return fmt::format("{} coins, {} goods, {} free gems, level {}", coins, goods, freeGems, level);
}

Receipt Receipt::readFrom(const std::string& saveFolder) {
  std::istringstream text(TextFile::read(saveFolder + fileName).value());
  int deed = 0;
  Belongings before;
  // The order must match that in `write`. Numbers formatted with "{}" read back exactly, which the
  // comparison for equality in `allows` relies on.
  text >> deed >> before.coins >> before.goods >> before.freeGems >> before.level;
  return {static_cast<Deed>(deed), before};
}

void Receipt::write(Deed deed, const std::string& saveFolder) {
  const Belongings before = Belongings::now(saveFolder);
  TextFile::replace(saveFolder + fileName, fmt::format("{} {} {} {} {}", static_cast<int>(deed), before.coins,
                                                       before.goods, before.freeGems, before.level));
}

bool Receipt::allows(const Belongings& after) const {
  if (after == before) return true;
  if (after.freeGems < before.freeGems) return false;
  switch (deed) {
    case Deed::BuyingGems:
      // A pack that was paid for and delivered changes none of the four numbers, so it has passed
      // as equal above.
      return false;
    case Deed::BuyingGoods:
      // A bought thing adds 1 at most, and a unit low in its chain less: from 5 goods, 5.25 and 6
      // pass, but 6.5 does not.
      return after.coins < before.coins && after.goods > before.goods && after.goods <= before.goods + 1 &&
             after.level == before.level;
    case Deed::Playing: {
      // A win is saved with its reward in the frame in which it is won.
      const bool isWon = after.level == before.level + 1 && after.coins > before.coins;
      // Coins may drop during play if goods rise in exchange.
      return (after.level == before.level || isWon) && after.goods >= before.goods &&
             (after.coins >= before.coins || after.goods > before.goods);
    }
    case Deed::LeavingWonLevel:
      // Only what the result screen offers on top is still to come.
      return after.level == before.level && after.coins >= before.coins && after.goods >= before.goods;
  }
  // Reached when the number in the file names none of the deeds.
  return false;
}

}  // namespace brisk::abuse
