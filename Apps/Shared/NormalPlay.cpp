#include "Apps/Shared/NormalPlay.h"

namespace brisk {

// A loaded ad, a cancelled purchase, a purchase that was paid before a restart, and the offers of an upgrades window.
std::vector<std::string> linesOfNormalPlay() {
  return {"Rewarded ad loaded with response", "OnPurchaseFailed: ", "No waiting purchase found for product",
          "should be: "};
}

}  // namespace brisk
