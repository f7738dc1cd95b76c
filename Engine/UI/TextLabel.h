#pragma once

#include <string>
#include <string_view>

#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/LayoutElement.h"

namespace brisk {

class TextRoom;
class TextSizeGroup;

/// A text set in its UI rect. It is shaped only when it is drawn or a layout measures it.
class TextLabel final : public Graphic, public LayoutElement {
 public:
  /// The smallest type of a phone's own screens, 11 dp, in units of the design 360 wide: no part of a label's text
  /// shrinks below it.
  static constexpr float legibleSize = 11;

  TextLabel() : Graphic(false) {}

  const std::string& text() const { return _text; }
  void setText(std::string_view text);
  const TextStyle& style() const { return _style; }
  void setStyle(const TextStyle& style);
  /// The room that the text wants at its full size on unwrapped lines.
  Vector2 preferredSize() const { return _block.preferredSize(); }
  /// The text as it is drawn: set in its rect, at the size of its `TextSizeGroup` if it has one.
  const TextBlock& block();
  /// The size of an em at which the text fits its rect, whatever its group shares.
  float sizeInItsBox();
  /// The size of an em below which the text does not shrink (`TextBlock::smallestSize`).
  float smallestSize() const { return _block.smallestSize(); }

  void paint(DrawList& list, Color color, float pixelsPerUnit) override;
  LayoutSizes layoutSizes(Axis axis) override;

  void onAttached() override;
  void onEnabled() override;
  void onDisabled() override;
  void onParentChanged() override;

 private:
  void refreshBlock();
  void findGroupAndRoom();

  std::string _text;
  TextStyle _style;
  AUTHORED_FIELDS_AFTER(Graphic, _text, _style);

  TextBlock _block;
  Handle<TextSizeGroup> _group;
  /// What asks room for this text in a layout above it.
  Handle<TextRoom> _room;
};

}  // namespace brisk
