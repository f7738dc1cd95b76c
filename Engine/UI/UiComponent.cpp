#include "Engine/UI/UiComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/UiMask.h"
#include "Engine/UI/UiShadow.h"

namespace brisk {

// These two are plain data that the walk over a canvas reads.
REGISTER_KIND(Component, UiMask);
REGISTER_KIND(Component, UiShadow);

UiRect& UiComponent::uiRect() const {
  if (!_uiRect) _uiRect = &UiRect::of(owner());
  return *_uiRect;
}

void UiComponent::onAttached() { uiRect(); }

}  // namespace brisk
