#pragma once

#include <vector>

#include "Code/CommonUI/Popups/SimpleBuyHardCurrencyPopupItem.h"
#include "Code/Lib/Reactive/Future.h"

namespace brisk {

class VornetManagerV2;

/// The packs that money buys, one to a row.
class SimpleBuyHardCurrencyPopup final : public Component {
 public:
  void hide();
  /// Completes when the popup has closed and its rows are gone. They also go with `tracker`.
  Future<Nothing> open(const std::vector<StoreOffer>& offers, const ITracker& tracker, const StoreRowSetup& setup);

 private:
  Handle<SimpleBuyHardCurrencyPopupItem> _itemTemplate;
  /// Its start is the hidden popup, its end the shown one.
  Handle<VornetManagerV2> _vornetManager;
  Handle<UIButton> _closeButton;
  AUTHORED_FIELDS(_itemTemplate, _vornetManager, _closeButton);
};

}  // namespace brisk
