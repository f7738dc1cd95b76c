#pragma once

#include <string>

namespace brisk::abuse {

/// By the store's own books.
int packsPaidFor(const std::string& saveFolder);

/// What the player has, in numbers that can be compared.
struct Belongings {
  double coins = 0;
  /// Goes up with each thing that is bought for coins, and stays when two units are merged.
  double goods = 0;
  /// The gems beyond those of the packs that the store has been paid for. Buying a pack must leave this as it is.
  double freeGems = 0;
  int level = 0;

  static Belongings now(const std::string& saveFolder);
  std::string toString() const;
  bool operator==(const Belongings&) const = default;
};

/// What the player had when they set out to do something. It is kept beside the save, where it outlives a kill.
struct Receipt {
  enum class Deed { BuyingGems, BuyingGoods, Playing, LeavingWonLevel };

  Deed deed = Deed::Playing;
  Belongings before;

  static Receipt readFrom(const std::string& saveFolder);
  /// With what the player has now.
  static void write(Deed deed, const std::string& saveFolder);

  /// Whether `after` is the deed done wholly, or not at all.
  bool allows(const Belongings& after) const;
};

}  // namespace brisk::abuse
