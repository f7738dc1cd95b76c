#pragma once

#include "Code/CommonUI/CommonUIContext.h"

namespace brisk {

/// Brings the common screens to life. What it wires lasts as long as the component, whether or not this object does.
///
/// The constructor may already set the state to Playing, before a mode's UI that derives from it exists.
class CommonUI::Init {
 public:
  Init(Handle<CommonUI> backing, InitData initData);

  const CommonUIContext& context() const { return _context; }
  Handle<GenericInfoPopup> genericInfoPopup() const { return _context.backing()->genericInfoPopup(); }
  Handle<TextLabel> debugText() const { return _context.backing()->debugText(); }
  Handle<SimpleBuyHardCurrencyPopup> simpleBuyHardCurrencyPopup() const {
    return _context.backing()->simpleBuyHardCurrencyPopup();
  }
  const Subject<Nothing>& openSimpleBuyHardCurrencyPopup() const { return _context.openSimpleBuyHardCurrencyPopup(); }

  /// Pays for the time that the player was away, in a mode that wants it. Call it once.
  void setupOfflineEarnings(const IRxVal<float>& gainPerHourRx) const;

 private:
  void startFirstLevelAutomatically() const;

  CommonUIContext _context;
};

}  // namespace brisk
