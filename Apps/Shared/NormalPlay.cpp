#include "Apps/Shared/NormalPlay.h"

#include <algorithm>

namespace brisk {

// A loaded ad, a cancelled purchase, a purchase that was paid before a restart, and the offers of an upgrades window.
std::vector<std::string> linesOfNormalPlay() {
  return {"Rewarded ad loaded with response", "OnPurchaseFailed: ", "No waiting purchase found for product",
          "PurchasingManager not initialized yet", "should be: "};
}

bool isLineOfNormalPlay(std::string_view text) {
  static const std::vector<std::string> lines = linesOfNormalPlay();
  return std::any_of(lines.begin(), lines.end(), [text](const std::string& line) { return text.starts_with(line); });
}

}  // namespace brisk
