#pragma once

#include <string>
#include <string_view>

#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/LayoutElement.h"

namespace brisk {

/// A text set in its UI rect. It is shaped only when it is drawn or a layout measures it.
class TextLabel final : public Graphic, public LayoutElement {
 public:
  TextLabel() : Graphic(false) {}

  const std::string& text() const { return _text; }
  void setText(std::string_view text);
  const TextStyle& style() const { return _style; }
  void setStyle(const TextStyle& style);
  /// The room that the text wants at its full size on unwrapped lines.
  Vector2 preferredSize() const { return _block.preferredSize(); }

  void paint(DrawList& list, Color color, float pixelsPerUnit) override;
  LayoutSizes layoutSizes(Axis axis) override;

  void onAttached() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  void refreshBlock();

  std::string _text;
  TextStyle _style;
  AUTHORED_FIELDS_AFTER(Graphic, _text, _style);

  TextBlock _block;
};

}  // namespace brisk
