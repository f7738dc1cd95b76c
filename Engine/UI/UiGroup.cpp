#include "Engine/UI/UiGroup.h"

#include <utility>

#include "Engine/Assets/Register.h"
#include "Engine/UI/TapGuard.h"

namespace brisk {
namespace {

/// A screen this far faded in is as good as shown; a fade's last step may fall a rounding short of 1.
constexpr float shownAlpha = 0.99f;

}  // namespace

REGISTER_KIND(Component, UiGroup);

void UiGroup::setAlpha(float alpha) {
  const float before = std::exchange(_alpha, math::clamp01(alpha));
  if (_screen && before <= 0 && _alpha > 0) TapGuard::screenChanged();
}

bool UiGroup::takesTaps() const { return _interactable && (!_screen || _alpha >= shownAlpha); }

}  // namespace brisk
