/*
 * Ties the screens' click handlers and text bindings to one tracker, taken from the common UI's
 * scene object, so that they end with it.
 */
#include "Code/CommonUI/CommonUIContext.h"

#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Code/Lib/UI/BindText.h"
#include "Code/Lib/UI/UIButton.h"

namespace brisk {

CommonUIContext::CommonUIContext(Handle<CommonUI> backing, InitData initData)
    : _backing(backing),
      _tracker(asDisposableTracker(*backing)),
      _initData(std::make_shared<const InitData>(std::move(initData))) {}

void CommonUIContext::enterOnClick(Handle<UIButton> button, const ICommonGameState& next) const {
  // Captures the state and `next` by value, so the handler does not need this context to live on.
  button->onClick().subscribe(_tracker, [state = state(), next] { state.set(next); });
}

void CommonUIContext::bind(Handle<TextLabel> label, const IRxVal<std::string>& text) const {
  bindText(label, text, _tracker);
}

}  // namespace brisk
