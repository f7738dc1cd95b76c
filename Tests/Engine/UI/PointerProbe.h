#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace brisk {

/// A button that notes what it hears.
class PointerProbe : public Component, public PressHandler, public HoverHandler, public ClickHandler, public Pressable {
 public:
  std::function<void(const std::string& event)> reaction;

  /// The events since the last call, separated by spaces.
  std::string heard() { return std::exchange(_heard, {}); }

  void onPointerDown(const PointerEvent& /*event*/) override { note("down"); }
  void onPointerUp(const PointerEvent& /*event*/) override { note("up"); }
  void onPointerEnter(const PointerEvent& /*event*/) override { note("enter"); }
  void onPointerExit(const PointerEvent& /*event*/) override { note("exit"); }
  void onPointerClick(const PointerEvent& /*event*/) override { note("click"); }

 private:
  void note(const std::string& event) {
    _heard += (_heard.empty() ? "" : " ") + event;
    if (reaction) reaction(event);
  }

  std::string _heard;
};

}  // namespace brisk
