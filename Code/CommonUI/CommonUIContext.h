#pragma once

#include <memory>

#include "Code/CommonUI/CommonUI.h"
#include "Code/CommonUI/InitData.h"
#include "Code/Lib/Reactive/Subject.h"

namespace brisk {

/// What every common screen is given. A small handle: copy it and capture it by value.
class CommonUIContext {
 public:
  CommonUIContext(Handle<CommonUI> backing, InitData initData);

  Handle<CommonUI> backing() const { return _backing; }
  /// Ends with the common UI's scene object.
  const ITracker& tracker() const { return _tracker; }
  const InitData& initData() const { return *_initData; }
  const DataFromGameData& dfg() const { return _initData->dfg(); }
  const IRxRef<ICommonGameState>& state() const { return _initData->state; }
  /// From 0.
  int level() const { return _initData->cgid.level; }
  /// A push does what the plus beside the hard currency does.
  const Subject<Nothing>& openSimpleBuyHardCurrencyPopup() const { return _openSimpleBuyHardCurrencyPopup; }

  /// Makes `button` set `next`, whatever the state is then.
  void enterOnClick(Handle<UIButton> button, const ICommonGameState& next) const;
  /// Keeps `label` on `text` for as long as the common UI lives.
  void bind(Handle<TextLabel> label, const IRxVal<std::string>& text) const;

 private:
  Handle<CommonUI> _backing;
  ITracker _tracker;
  std::shared_ptr<const InitData> _initData;
  Subject<Nothing> _openSimpleBuyHardCurrencyPopup;
};

}  // namespace brisk
