#pragma once

#include <functional>
#include <string>

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

class TextLabel;

/// One row of an open dropdown.
class DropdownItem final : public UiComponent, public ClickHandler, public Pressable {
 public:
  /// The scene object takes the text as its name.
  void show(const std::string& text, bool chosen, std::function<void()> onClick);

  void onPointerClick(const PointerEvent& event) override;

 private:
  Handle<TextLabel> _label;
  /// Active on the chosen option's row only.
  Handle<SceneObject> _mark;
  AUTHORED_FIELDS(_label, _mark);

  std::function<void()> _onClick;
};

}  // namespace brisk
