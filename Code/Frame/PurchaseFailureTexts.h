#pragma once

#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// What the player reads when a purchase fails. The common screens hold these texts; the frame hands them to the store.
class PurchaseFailureTexts : public Component {
 public:
  virtual const TranslationKey& noInternet() const = 0;
  virtual const TranslationKey& networkError() const = 0;
  virtual const TranslationKey& purchaseError() const = 0;
};

}  // namespace brisk
