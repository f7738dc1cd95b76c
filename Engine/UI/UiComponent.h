#pragma once

#include "Engine/UI/UiRect.h"

namespace brisk {

/// A component that lives on a UI rect, and adds one to its object if need be.
class UiComponent : public Component {
 public:
  UiRect& uiRect() const;

  /// The rectangle on the same object has a new size. Comes while this component is active and enabled.
  virtual void onRectSizeChanged() {}
  /// An override calls this first.
  void onAttached() override;

 private:
  mutable Handle<UiRect> _uiRect;
};

}  // namespace brisk
