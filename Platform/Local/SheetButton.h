#pragma once

#include <functional>
#include <utility>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace brisk {

/// A button of a `Sheet`, which lies below the game's UI kit. It gives way under the finger.
class SheetButton final : public Component, public PressHandler, public ClickHandler, public Pressable {
 public:
  void setOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }

  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onPointerClick(const PointerEvent& event) override;

 private:
  float _pressedScale = 0.94f;
  AUTHORED_FIELDS(_pressedScale);

  std::function<void()> _onClick;
};

}  // namespace brisk
