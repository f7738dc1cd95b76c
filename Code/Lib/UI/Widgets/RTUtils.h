#pragma once

#include "Engine/UI/UiRect.h"

namespace brisk {

/// The geometry of its object, for inspection. What needs a UI rect is zero without one.
class RTUtils final : public Component {
 public:
  Handle<UiRect> rt() const { return owner().component<UiRect>(); }
  Vector2 rect() const { return rt() ? rt()->size() : Vector2::zero(); }
  Vector2 sizeDelta() const { return rt() ? rt()->sizeDelta() : Vector2::zero(); }
  Vector2 anchoredPosition() const { return rt() ? rt()->anchoredPosition() : Vector2::zero(); }

  Vector3 localPosition() const { return owner().localPosition(); }
  Vector3 worldPosition() const { return owner().position(); }
  Vector3 localScale() const { return owner().localScale(); }
  Vector3 lossyScale() const { return owner().worldScale(); }
};

}  // namespace brisk
