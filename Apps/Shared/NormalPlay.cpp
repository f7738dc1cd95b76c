#include "Apps/Shared/NormalPlay.h"

#include <algorithm>

namespace brisk {

// A loaded ad, a cancelled purchase, one that was paid before a restart or is asked for before the store is up, the
// offers of an upgrades window, and an ad for two units with room for only one.
std::vector<std::string> linesOfNormalPlay() {
  return {"Rewarded ad loaded with response",      "OnPurchaseFailed: ", "No waiting purchase found for product",
          "PurchasingManager not initialized yet", "should be: ",        "No free spot found in grid"};
}

bool isLineOfNormalPlay(std::string_view text) {
  static const std::vector<std::string> lines = linesOfNormalPlay();
  return std::any_of(lines.begin(), lines.end(), [text](const std::string& line) { return text.starts_with(line); });
}

}  // namespace brisk
