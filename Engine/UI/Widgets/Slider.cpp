#include "Engine/UI/Widgets/Slider.h"

#include <fmt/core.h>

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, Slider);

void Slider::setValue(float value) {
  value = std::isnan(value) ? _min : math::clamp(value, _min, _max);
  if (value == _value) return;
  _value = value;
  showValue();
  notifyValueChanged(value);
}

void Slider::onDrag(const PointerEvent& event) {
  const UiRect& track = *_handle->parentRect();
  const float x = track.screenPointToLocal(event.position).x;
  setValue(math::lerp(_min, _max, math::inverseLerp(track.rect().xMin(), track.rect().xMax(), x)));
}

void Slider::showValue() {
  const float fraction = math::inverseLerp(_min, _max, _value);
  if (_fill) _fill->setAnchorMax({fraction, _fill->anchorMax().y});
  _handle->setAnchor({{fraction, _handle->anchorMin().y}, {fraction, _handle->anchorMax().y}});
}

void Slider::check(ContentCheck& check) {
  if (!(_min < _max)) {
    check.failField("_max", fmt::format("{:g} is not above _min", _max), fmt::format("above {:g}", _min));
  } else if (!(_min <= _value && _value <= _max)) {
    check.failField("_value", fmt::format("{:g} lies outside _min to _max", _value),
                    fmt::format("{:g} to {:g}", _min, _max));
  }
}

}  // namespace brisk
