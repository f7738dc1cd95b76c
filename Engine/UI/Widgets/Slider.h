#pragma once

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiComponent.h"
#include "Engine/UI/Widgets/ValueChangeSource.h"

namespace brisk {

/// Picks a number by a press or a drag along the handle's parent, from left to right.
class Slider final : public UiComponent,
                     public PressHandler,
                     public DragHandler,
                     public Pressable,
                     public ValueChangeSource<float> {
 public:
  float value() const { return _value; }
  /// Limits the value to the range, and tells the listeners if it is a new one.
  void setValue(float value);

  void onPointerDown(const PointerEvent& event) override { onDrag(event); }
  void onPointerUp(const PointerEvent& /*event*/) override {}
  void onDrag(const PointerEvent& event) override;

  void onCreated() override { showValue(); }

 private:
  void showValue();
  void check(ContentCheck& check);

  /// Its right anchor follows the value.
  Handle<UiRect> _fill;
  /// Both of its horizontal anchors follow the value.
  Handle<UiRect> _handle;
  float _min = 0;
  float _max = 1;
  float _value = 0;
  AUTHORED_FIELDS(mayBeUnset(_fill), _handle, _min, _max, _value);
};

}  // namespace brisk
